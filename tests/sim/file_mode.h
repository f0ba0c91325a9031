#pragma once
// The permission bits of a file, by name or by an open descriptor, in octal as a person
// reads them ("0640"), and a umask set for a test's span.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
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

// Modes a user sets on a file the program replaces, and the mode its new content has:
// the same, or, with no file there yet, the default under a umask of 022.
struct KeptModeCase {
  const char* what;
  std::optional<mode_t> old;  // none: no file there yet
  const char* mode;
};

inline const KeptModeCase kKeptModes[] = {
    {"a private file", 0600, "0600"},
    {"a file its group may read", 0640, "0640"},
    {"a file all may read", 0644, "0644"},
    {"no file yet", std::nullopt, "0644"},
};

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
