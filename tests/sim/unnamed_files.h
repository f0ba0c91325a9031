#pragma once
// The two kinds of file system a fresh file meets: one that makes unnamed files, as
// the tests' own mostly does, and one that refuses them as a file system without them
// does, so that the fresh file starts under its marked name.
#include <sys/types.h>

#include <cerrno>
#include <string>

#include "forms/fresh_file.h"

namespace testing_support {

// Opens no unnamed file: the system's refusal `error` instead.
inline forms::FreshFile::OpenUnnamed RefusingUnnamed(int error) {
  return [error](int, mode_t) {
    errno = error;
    return -1;
  };
}

struct FileSystemKind {
  const char* what;
  forms::FreshFile::OpenUnnamed openUnnamed;
};

inline const FileSystemKind kFileSystemKinds[] = {
    {"unnamed first", forms::OpenUnnamedFile},
    {"named from the start", RefusingUnnamed(EOPNOTSUPP)},
};

}  // namespace testing_support
