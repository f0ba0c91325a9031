#pragma once
// Fonts a read-out may be shown in: fixed pitch, bold, and a narrowed serif as a
// fitted text gets.
#include <QFont>
#include <vector>

namespace testing_support {

inline std::vector<QFont> ReadOutFonts() {
  QFont narrowed("Liberation Serif");
  narrowed.setPixelSize(15);
  narrowed.setStretch(70);
  QFont bold("Liberation Sans");
  bold.setPixelSize(16);
  bold.setBold(true);
  QFont mono("Liberation Mono");
  mono.setPixelSize(11);
  return {mono, bold, narrowed};
}

}  // namespace testing_support
