#pragma once
// A file of another user's, for what the program must leave to its owner. Only root
// may give a file away; other users see the test skipped, with the reason.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodysGroup = 65534;

// A user other than the one the tests run as.
inline uid_t AnotherUser() { return ::geteuid() == kNobody ? kNobody - 1 : kNobody; }

// Gives the file to another user: empty, or why it cannot be done here.
inline std::string GiveToAnotherUser(const std::filesystem::path& file) {
  if (::chown(file.c_str(), AnotherUser(), static_cast<gid_t>(-1)) == 0) return "";
  return std::string("no file of another user can be made here (") + std::strerror(errno) + ")";
}

}  // namespace testing_support
