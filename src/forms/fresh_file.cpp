#include "forms/fresh_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace forms {
namespace {

constexpr std::string_view kMark = ".qeb-fresh-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLength = 8;
// A name taken this often in a row was planted on purpose: give up rather than go on.
constexpr int kNameTries = 100;

}  // namespace

int WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(file, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // A file that takes nothing more has no room for it.
    if (put == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

std::string MarkedFreshName(const std::string& name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string fresh = "." + name;
  fresh += kMark;
  for (std::size_t i = 0; i < kRandomLength; ++i) fresh.push_back(kLetters[pick(random)]);
  return fresh;
}

bool IsMarkedFreshName(std::string_view entry, std::string_view name) {
  const std::size_t randomAt = 1 + name.size() + kMark.size();
  if (entry.size() != randomAt + kRandomLength || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry.substr(1 + name.size(), kMark.size()) != kMark)
    return false;
  return entry.substr(randomAt).find_first_not_of(kLetters) == std::string_view::npos;
}

FreshFile::FreshFile(int folder, std::string name, Names names, Start start)
    : folder_(folder), name_(std::move(name)), names_(std::move(names)), start_(start) {}

FreshFile::~FreshFile() { RemoveOwnName(); }

int FreshFile::Create() {
  if (start_ == Start::Unnamed) {
    file_ = Descriptor(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    // A file system without unnamed files says so; an older kernel takes the folder
    // for the file to open.
    if (file_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR) return errno;
  }
  if (file_.get() < 0) {
    if (const int error = CreateNamed(); error != 0) return error;
  }
  struct stat st {};
  if (::fstat(file_.get(), &st) != 0) return errno;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  return 0;
}

// Under a new name each time: whatever is already there, a planted link included, is
// passed over and never opened.
int FreshFile::CreateNamed() {
  for (int i = 0; i < kNameTries; ++i) {
    const std::string marked = names_(name_);
    file_ = Descriptor(::openat(folder_, marked.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                0666));
    if (file_.get() >= 0) {
      marked_ = marked;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Links the unnamed file into the folder. Through /proc, which any user may do (the
// program finds its own folder through /proc too).
int FreshFile::GiveName() {
  const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
  for (int i = 0; i < kNameTries; ++i) {
    const std::string marked = names_(name_);
    if (::linkat(AT_FDCWD, self.c_str(), folder_, marked.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      marked_ = marked;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int FreshFile::MoveOverName() {
  int error = marked_.empty() ? GiveName() : 0;
  if (error == 0 && !file_.Close()) error = errno;
  // Moving a file over a link replaces the link, never what it points to.
  if (error == 0 && ::renameat(folder_, marked_.c_str(), folder_, name_.c_str()) != 0) error = errno;
  if (error != 0) {
    RemoveOwnName();
    file_.Close();
    return error;
  }
  marked_.clear();
  return 0;
}

// Removes the marked name only while it still names the file made here.
void FreshFile::RemoveOwnName() {
  if (marked_.empty()) return;
  struct stat there {};
  if (::fstatat(folder_, marked_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == device_ &&
      there.st_ino == inode_) {
    ::unlinkat(folder_, marked_.c_str(), 0);
  }
  marked_.clear();
}

}  // namespace forms
