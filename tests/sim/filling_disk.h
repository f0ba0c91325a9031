#pragma once
// A drift log sink that behaves like a disk filling up: it takes the bytes it has room
// for, writes them to the real file, and fails the write it could not finish.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string_view>

#include "engine/drift_log_file.h"

namespace testing_support {

class FillingDisk : public engine::ByteSink {
 public:
  // Bytes still to be taken; every write uses up what it puts.
  std::size_t room = std::numeric_limits<std::size_t>::max();

  bool Put(std::ostream& file, std::string_view bytes) override {
    const std::size_t taken = std::min(room, bytes.size());
    file.write(bytes.data(), static_cast<std::streamsize>(taken));
    file.flush();
    room -= taken;
    return taken == bytes.size() && file.good();
  }
};

}  // namespace testing_support
