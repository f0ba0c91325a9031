#pragma once
// A cache that lives as long as the application: it is let go with the application,
// while Qt may still let go of the fonts and glyphs it holds (a plain static would be
// destroyed after them). One cache for each type.
#include <QCoreApplication>

namespace qtview {

template <class T>
T& ApplicationCache() {
  static T* cache = nullptr;
  if (cache == nullptr) {
    cache = new T;
    qAddPostRoutine([] {
      delete cache;
      cache = nullptr;
    });
  }
  return *cache;
}

}  // namespace qtview
