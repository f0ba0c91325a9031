#pragma once
// A drift log sink that behaves like a disk filling up: it takes the bytes it has room
// for, writes them to the real file, and fails the write it could not finish with the
// error a full disk gives, or another one a test chooses.
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "engine/drift_log_file.h"

namespace testing_support {

class FillingDisk : public engine::ByteSink {
 public:
  // Bytes still to be taken; every write uses up what it puts.
  std::size_t room = std::numeric_limits<std::size_t>::max();
  int error = ENOSPC;  // of a write that does not fit

  int Put(int file, std::string_view bytes) override {
    const std::size_t taken = std::min(room, bytes.size());
    const bool put = taken == 0 || ::write(file, bytes.data(), taken) == static_cast<ssize_t>(taken);
    room -= taken;
    if (!put) return errno;
    return taken == bytes.size() ? 0 : error;
  }
};

}  // namespace testing_support
