#include "engine/drift_log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "forms/descriptor.h"

namespace engine {
namespace {

using forms::Descriptor;

class Disk final : public ByteSink {
 public:
  int Put(int file, std::string_view bytes) override { return forms::WriteAll(file, bytes); }
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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

// The folder part of an absolute log path and the log's name; false for a path that
// names no folder. Only an absolute path says where to write: a bare name would land
// wherever the program happens to be started from.
bool SplitLogPath(const std::string& path, std::string& place, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (path.empty() || path[0] != '/' || slash + 1 == path.size()) return false;
  place = slash == 0 ? "/" : path.substr(0, slash);
  name = path.substr(slash + 1);
  return true;
}

// The folder at its path now, a link followed.
int OpenFolder(const std::string& place) {
  return ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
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

DriftLogFile::DriftLogFile(forms::FreshFile::Names freshNames, forms::FreshFile::OpenUnnamed openUnnamed)
    : freshNames_(std::move(freshNames)), openUnnamed_(std::move(openUnnamed)) {}

DriftLogFile::~DriftLogFile() { LetGo(); }

void DriftLogFile::LetGo() {
  if (heldFolder_ >= 0) ::close(heldFolder_);  // and with it the lock
  heldFolder_ = -1;
  heldPlace_.clear();
  holdError_ = 0;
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

LogWrite DriftLogFile::Hold(const std::string& path) {
  LetGo();
  std::string name;
  if (!SplitLogPath(path, heldPlace_, name)) return LogWrite::NoFolder;
  heldFolder_ = OpenFolder(heldPlace_);
  if (heldFolder_ >= 0) return LogWrite::Written;
  holdError_ = errno;
  return Refused(holdError_, -1);
}

// Checks that the folder held is still at its path, makes sure this writer holds its
// lock, and looks at what is at the log's name; Written when the write may go on.
LogWrite DriftLogFile::Enter(const std::string& path, Folder& folder) {
  std::string place;
  if (!SplitLogPath(path, place, folder.name)) return LogWrite::NoFolder;
  if (place != heldPlace_) Hold(path);  // a log at another path starts afresh
  // A folder that could not be opened when it was found is never looked for again:
  // whatever comes to its path later is another one.
  if (heldFolder_ < 0) return Refused(holdError_, -1);

  // Wherever its path leads now must be the folder held.
  const Descriptor atPlace(OpenFolder(place));
  const int openError = errno;
  struct stat held {};
  struct stat there {};
  if (::fstat(heldFolder_, &held) != 0) return Refused(errno, -1);
  const bool nothingThere = atPlace.get() < 0 && (openError == ENOENT || openError == ENOTDIR);
  if (atPlace.get() < 0 && !nothingThere) return Refused(openError, -1);
  if (nothingThere || ::fstat(atPlace.get(), &there) != 0 || !SameFile(held, there)) {
    // A removed folder keeps no name at all.
    return held.st_nlink == 0 ? LogWrite::FolderGone : LogWrite::FolderMoved;
  }
  if (!locked_) {
    if (::flock(heldFolder_, LOCK_EX | LOCK_NB) == 0) {
      locked_ = true;
      // Only a writer that holds the lock makes fresh files, so once it is taken every
      // fresh file left is stale.
      forms::RemoveStaleFreshFiles(heldFolder_, folder.name);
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

  forms::FreshFile fresh(folder.fd, folder.name, freshNames_, openUnnamed_);
  if (const int error = fresh.Create(); error != 0) return Refused(error, folder.fd);
  if (const int error = sink.Put(fresh.fd(), text); error != 0) return Refused(error, folder.fd);
  if (const int error = fresh.MoveOverName(); error != 0) {
    // A folder took the log's name since it was looked at.
    return error == EISDIR ? LogWrite::NotAPlainFile : Refused(error, folder.fd);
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
