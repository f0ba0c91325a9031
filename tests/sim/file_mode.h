#pragma once
// The permission bits of a file, by name or by an open descriptor, in octal as a person
// reads them ("0640"), and a umask set for a test's span.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

inline std::string Octal(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode & 07777));
  return text;
}

inline std::string FileMode(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? Octal(st.st_mode) : "nothing there";
}

inline std::string OpenFileMode(int file) {
  struct stat st {};
  return ::fstat(file, &st) == 0 ? Octal(st.st_mode) : "not open";
}

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

}  // namespace testing_support
