#include "forms/fresh_file.h"

#include <dirent.h>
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

// Whether the system refused an unnamed file only because this file system makes none:
// it says so, or, in an older kernel, takes the folder for the file to open.
bool MakesNoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR; }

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

void RemoveStaleFreshFiles(int folder, const std::string& name) {
  // Read through a descriptor of its own: closing the listing closes it.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;  // nothing removed is no harm
  DIR* entries = ::fdopendir(listed);
  if (entries == nullptr) {
    ::close(listed);
    return;
  }
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsMarkedFreshName(entry->d_name, name)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_nlink == 1 && st.st_uid == user)
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}

int OpenUnnamedFile(int folder, mode_t mode) { return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }

FreshFile::FreshFile(int folder, std::string name, Names names, OpenUnnamed openUnnamed)
    : folder_(folder), name_(std::move(name)), names_(std::move(names)), openUnnamed_(std::move(openUnnamed)) {}

FreshFile::~FreshFile() { RemoveOwnName(); }

int FreshFile::Create() {
  struct stat replaced {};
  bool replaces = false;
  if (::fstatat(folder_, name_.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0) {
    replaces = S_ISREG(replaced.st_mode);
  } else if (errno != ENOENT) {
    return errno;
  }
  // Made open to its owner alone when it replaces a file, until it has that file's
  // group: whoever opens a file keeps what they opened, so bits it had only for a
  // moment would let them read all that is written later.
  const mode_t mode = replaces ? (replaced.st_mode & S_IRWXU) : 0666;
  file_ = Descriptor(openUnnamed_(folder_, mode));
  if (file_.get() < 0 && !MakesNoUnnamedFiles(errno)) return errno;
  if (file_.get() < 0) {
    if (const int error = CreateNamed(mode); error != 0) return error;
  }
  struct stat st {};
  if (::fstat(file_.get(), &st) != 0) return errno;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  if (replaces) TakeOver(replaced, st.st_gid);
  return 0;
}

// Gives the fresh file the replaced file's group where this user may, then its
// permission bits; those of the group only once the group is the same, as they would
// open it to another group. Where a bit cannot be set, the file stays open to fewer.
void FreshFile::TakeOver(const struct stat& replaced, gid_t group) {
  const bool sameGroup = group == replaced.st_gid || ::fchown(file_.get(), -1, replaced.st_gid) == 0;
  const mode_t bits = replaced.st_mode & (sameGroup ? 0777 : 0777 & ~S_IRWXG);
  ::fchmod(file_.get(), bits);
}

// Under a new name each time: whatever is already there, a planted link included, is
// passed over and never opened.
int FreshFile::CreateNamed(mode_t mode) {
  for (int i = 0; i < kNameTries; ++i) {
    const std::string marked = names_(name_);
    file_ = Descriptor(::openat(folder_, marked.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                mode));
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
