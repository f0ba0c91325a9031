#include "engine/drift_log_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>
#include <utility>

namespace engine {
namespace {

class Disk final : public ByteSink {
 public:
  int Put(int file, std::string_view bytes) override {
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

constexpr std::string_view kFreshLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kFreshLength = 8;

// A random name beside the log's that nobody can know beforehand: the log's name, a
// point and eight letters or digits.
std::string RandomFreshName(const std::string& name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kFreshLetters.size() - 1);
  std::string fresh = name + ".";
  for (std::size_t i = 0; i < kFreshLength; ++i) fresh.push_back(kFreshLetters[pick(random)]);
  return fresh;
}

// Whether an entry of the folder is named as RandomFreshName names the fresh copies
// of the log called `name`.
bool NamedAsAFreshCopy(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + 1 + kFreshLength || !entry.starts_with(name) || entry[name.size()] != '.')
    return false;
  return entry.substr(name.size() + 1).find_first_not_of(kFreshLetters) == std::string_view::npos;
}

// Removes the fresh copies of the log that writers killed before moving them over it
// left behind: plain files with that one name, named as this writer names them. Only
// a writer that holds the folder's lock makes fresh copies, so once the lock is taken
// every such copy is stale. Links, folders and files with other names stay.
void RemoveStaleCopies(int folder, const std::string& name) {
  // Read through a descriptor of its own: closing the listing closes it.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;  // nothing removed is no harm
  DIR* entries = ::fdopendir(listed);
  if (entries == nullptr) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (!NamedAsAFreshCopy(entry->d_name, name)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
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
  int fd = -1;
  std::string name;
};

DriftLogFile::DriftLogFile() : DriftLogFile(RandomFreshName) {}

DriftLogFile::DriftLogFile(FreshNames freshNames) : freshNames_(std::move(freshNames)) {}

DriftLogFile::~DriftLogFile() { LetGo(); }

void DriftLogFile::LetGo() {
  if (heldFolder_ >= 0) ::close(heldFolder_);  // and with it the lock
  heldFolder_ = -1;
  heldPlace_.clear();
  locked_ = false;
}

LogWrite DriftLogFile::Refused(int error, int folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return LogWrite::DiskFull;
    case EROFS: return LogWrite::FolderReadOnly;
    case EACCES:
    case EPERM: {
      // A folder whose write bits are all cleared was made read-only; otherwise it
      // belongs to someone else.
      struct stat st {};
      const bool readOnly =
          folder >= 0 && ::fstat(folder, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
      return readOnly ? LogWrite::FolderReadOnly : LogWrite::NoPermission;
    }
    case ENOENT:
    case ENOTDIR: return LogWrite::FolderGone;
    default: lastError_ = error; return LogWrite::Unwritable;
  }
}

// Opens the folder of the path, or checks that the folder held is still there, makes
// sure this writer holds its lock, and looks at what is at the log's name; Written when
// the write may go on.
LogWrite DriftLogFile::Enter(const std::string& path, Folder& folder) {
  const std::size_t slash = path.rfind('/');
  // Only an absolute path says where to write; a bare name would land wherever the
  // program happens to be started from.
  if (path.empty() || path[0] != '/' || slash + 1 == path.size()) return LogWrite::NoFolder;
  folder.name = path.substr(slash + 1);
  const std::string place = slash == 0 ? "/" : path.substr(0, slash);
  if (heldFolder_ >= 0 && place != heldPlace_) LetGo();  // a log at another path starts afresh

  // What is at the folder's path now, a link followed: wherever it leads must be the
  // folder held.
  Descriptor atPlace(::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
  const int openError = errno;
  if (heldFolder_ < 0) {
    if (atPlace.get() < 0) return Refused(openError, -1);
    heldFolder_ = atPlace.Release();
    heldPlace_ = place;
  } else {
    struct stat held {};
    struct stat there {};
    if (::fstat(heldFolder_, &held) != 0) return Refused(errno, -1);
    const bool nothingThere = atPlace.get() < 0 && (openError == ENOENT || openError == ENOTDIR);
    if (atPlace.get() < 0 && !nothingThere) return Refused(openError, -1);
    if (nothingThere || ::fstat(atPlace.get(), &there) != 0 || !SameFile(held, there)) {
      // A removed folder keeps no name at all.
      return held.st_nlink == 0 ? LogWrite::FolderGone : LogWrite::FolderMoved;
    }
  }
  if (!locked_) {
    if (::flock(heldFolder_, LOCK_EX | LOCK_NB) == 0) {
      locked_ = true;
      RemoveStaleCopies(heldFolder_, folder.name);
    } else if (errno == EWOULDBLOCK) {
      return LogWrite::HeldElsewhere;
    }
    // Otherwise a file system that keeps no locks: written unguarded, as nothing better
    // can be had.
  }
  folder.fd = heldFolder_;
  // Only over nothing or over a writable plain file.
  switch (LookAt(folder.fd, folder.name)) {
    case Found::Other: return LogWrite::NotAPlainFile;
    case Found::ReadOnlyFile: return LogWrite::ReadOnly;
    case Found::Unknown: return Refused(errno, folder.fd);
    case Found::Nothing:
    case Found::PlainFile: break;
  }
  return LogWrite::Written;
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
    if (file.get() < 0 && errno != EEXIST) return Refused(errno, folder.fd);
  }
  if (file.get() < 0) return Refused(EEXIST, folder.fd);

  if (const int error = sink.Put(file.get(), text); error != 0) {
    RemoveOwn(folder.fd, fresh, file.get());
    return Refused(error, folder.fd);
  }
  if (!file.Close()) {
    const int error = errno;
    ::unlinkat(folder.fd, fresh.c_str(), 0);
    return Refused(error, folder.fd);
  }
  // Moving a file over a link replaces the link, never what it points to.
  if (::renameat(folder.fd, fresh.c_str(), folder.fd, folder.name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.fd, fresh.c_str(), 0);
    return error == EISDIR || error == ENOTEMPTY || error == EEXIST ? LogWrite::NotAPlainFile
                                                                    : Refused(error, folder.fd);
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
    return error == EACCES && !wasMissing ? LogWrite::ReadOnly : Refused(error, folder.fd);
  }
  struct stat st {};
  // A file with a second name could be outside the folder: appending would change it.
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return LogWrite::NotAPlainFile;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Refused(errno, folder.fd);

  const int error = sink.Put(file.get(), text);
  if (error == 0) return file.Close() ? LogWrite::Written : Refused(errno, folder.fd);
  if (wasMissing) {
    RemoveOwn(folder.fd, folder.name, file.get());
  } else {
    // Cut back to what the file held; its records before this one stay whole.
    while (::ftruncate(file.get(), st.st_size) != 0 && errno == EINTR) {
    }
  }
  return Refused(error, folder.fd);
}

}  // namespace engine
