#include "engine/drift_log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace engine {
namespace {

class Disk final : public ByteSink {
 public:
  bool Put(int file, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t put = ::write(file, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
  }
};

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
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

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A random name beside the log's that nobody can know beforehand.
std::string RandomFreshName(const std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string fresh = name + ".";
  for (int i = 0; i < 8; ++i) fresh.push_back(kLetters[pick(random)]);
  return fresh;
}

// What is at the log's name, looked at without following a link.
enum class Found { Nothing, PlainFile, ReadOnlyFile, Other, Unknown };

Found LookAt(int folder, const std::string& name) {
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Found::Nothing : Found::Unknown;
  }
  if (!S_ISREG(st.st_mode)) return Found::Other;
  // Write bits all cleared mark a file as read-only even for a user who could write it.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Found::ReadOnlyFile;
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) return Found::ReadOnlyFile;
  return Found::PlainFile;
}

// Whether a write may go on at the name: only over nothing or over a writable plain file.
LogWrite Admit(int folder, const std::string& name) {
  switch (LookAt(folder, name)) {
    case Found::Other: return LogWrite::NotAPlainFile;
    case Found::ReadOnlyFile: return LogWrite::ReadOnly;
    case Found::Unknown: return LogWrite::Unwritable;
    case Found::Nothing:
    case Found::PlainFile: break;
  }
  return LogWrite::Written;
}

// Removes the name only while it still names the file just written.
void RemoveOwn(int folder, const std::string& name, int file) {
  struct stat own {};
  struct stat there {};
  if (::fstat(file, &own) == 0 && ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameFile(own, there)) {
    ::unlinkat(folder, name.c_str(), 0);
  }
}

constexpr int kFreshNameTries = 100;

}  // namespace

ByteSink& DiskSink() {
  static Disk disk;
  return disk;
}

// The log's folder, open for this write, and the log's name in it.
struct DriftLogFile::Folder {
  Descriptor opened;  // when it is not the held one
  int fd = -1;
  std::string name;
};

DriftLogFile::DriftLogFile() : DriftLogFile(RandomFreshName) {}

DriftLogFile::DriftLogFile(FreshNames freshNames) : freshNames_(std::move(freshNames)) {}

DriftLogFile::~DriftLogFile() {
  if (heldFolder_ >= 0) ::close(heldFolder_);  // and with it the lock
}

// Opens the folder of the path, makes sure this writer holds its lock, and looks at
// what is at the log's name; Written when the write may go on.
LogWrite DriftLogFile::Enter(const std::string& path, Folder& folder) {
  const std::size_t slash = path.rfind('/');
  // Only an absolute path says where to write; a bare name would land wherever the
  // program happens to be started from.
  if (path.empty() || path[0] != '/' || slash + 1 == path.size()) return LogWrite::NoFolder;
  folder.name = path.substr(slash + 1);
  const std::string place = slash == 0 ? "/" : path.substr(0, slash);

  Descriptor opened(::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (opened.get() < 0 || ::fstat(opened.get(), &st) != 0) return LogWrite::Unwritable;
  struct stat held {};
  if (heldFolder_ >= 0 && ::fstat(heldFolder_, &held) == 0 && SameFile(held, st)) {
    folder.fd = heldFolder_;
    return Admit(folder.fd, folder.name);
  }
  if (::flock(opened.get(), LOCK_EX | LOCK_NB) == 0) {
    if (heldFolder_ >= 0) ::close(heldFolder_);
    heldFolder_ = opened.Release();
    folder.fd = heldFolder_;
    return Admit(folder.fd, folder.name);
  }
  if (errno == EWOULDBLOCK) return LogWrite::HeldElsewhere;
  // A file system that keeps no locks: written unguarded, as nothing better can be had.
  folder.fd = opened.get();
  folder.opened = Descriptor(opened.Release());
  return Admit(folder.fd, folder.name);
}

LogWrite DriftLogFile::Replace(const std::string& path, std::string_view text, ByteSink& sink) {
  Folder folder;
  if (const LogWrite entered = Enter(path, folder); entered != LogWrite::Written) return entered;

  // A fresh name each time: whatever is already there, a planted link included, is
  // passed over and never opened.
  std::string fresh;
  Descriptor file;
  for (int i = 0; i < kFreshNameTries && file.get() < 0; ++i) {
    fresh = freshNames_(folder.name);
    file = Descriptor(::openat(folder.fd, fresh.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.get() < 0 && errno != EEXIST) return LogWrite::Unwritable;
  }
  if (file.get() < 0) return LogWrite::Unwritable;

  if (!sink.Put(file.get(), text)) {
    RemoveOwn(folder.fd, fresh, file.get());
    return LogWrite::Unwritable;
  }
  if (!file.Close()) {
    ::unlinkat(folder.fd, fresh.c_str(), 0);
    return LogWrite::Unwritable;
  }
  // Moving a file over a link replaces the link, never what it points to.
  if (::renameat(folder.fd, fresh.c_str(), folder.fd, folder.name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.fd, fresh.c_str(), 0);
    return error == EISDIR || error == ENOTEMPTY || error == EEXIST ? LogWrite::NotAPlainFile : LogWrite::Unwritable;
  }
  return LogWrite::Written;
}

LogWrite DriftLogFile::Append(const std::string& path, std::string_view text, ByteSink& sink) {
  Folder folder;
  if (const LogWrite entered = Enter(path, folder); entered != LogWrite::Written) return entered;

  // Opened without following a link and without waiting for a FIFO's reader; what was
  // opened is checked again, as it may have been swapped since it was looked at.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const char* name = folder.name.c_str();
  Descriptor file(::openat(folder.fd, name, kFlags));
  // A missing log is created here, and only here: if anything takes its name first, the
  // creation fails rather than open what took it.
  const bool wasMissing = file.get() < 0 && errno == ENOENT;
  if (wasMissing) file = Descriptor(::openat(folder.fd, name, kFlags | O_CREAT | O_EXCL, 0666));
  if (file.get() < 0) {
    const int error = errno;
    if (error == ELOOP || error == ENXIO || error == EISDIR || error == EEXIST) return LogWrite::NotAPlainFile;
    return error == EACCES && !wasMissing ? LogWrite::ReadOnly : LogWrite::Unwritable;
  }
  struct stat st {};
  // A file with a second name could be outside the folder: appending would change it.
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return LogWrite::NotAPlainFile;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return LogWrite::Unwritable;

  if (sink.Put(file.get(), text)) return file.Close() ? LogWrite::Written : LogWrite::Unwritable;
  if (wasMissing) {
    RemoveOwn(folder.fd, folder.name, file.get());
  } else {
    // Cut back to what the file held; its records before this one stay whole.
    while (::ftruncate(file.get(), st.st_size) != 0 && errno == EINTR) {
    }
  }
  return LogWrite::Unwritable;
}

}  // namespace engine
