#pragma once
// A file descriptor of the system, closed when it goes out of scope.
#include <unistd.h>

#include <utility>

namespace forms {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.Release();
    }
    return *this;
  }
  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  // A close that fails may have lost bytes the file system still held.
  bool Close() { return fd_ < 0 || ::close(Release()) == 0; }

 private:
  int fd_;
};

}  // namespace forms
