#pragma once
// A file of another user's, for what the program must leave to its owner. Only root
// may give a file away; other users see the test skipped, with the reason.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

constexpr uid_t kAnotherUser = 65534;  // nobody
constexpr gid_t kAnotherUsersGroup = 65534;

// Gives the file to another user: empty, or why it cannot be done here.
inline std::string GiveToAnotherUser(const std::filesystem::path& file) {
  if (::chown(file.c_str(), kAnotherUser, kAnotherUsersGroup) == 0) return "";
  return std::string("no file of another user can be made here (") + std::strerror(errno) + ")";
}

}  // namespace testing_support
