// The drift log's file writes against what else a folder may hold: links planted at the
// log's name or at a name its fresh copy could take, a FIFO, a folder, a device, a
// read-only log, a log with a second name outside; the folder moved or removed and
// something else put at its path; stale fresh copies and their look-alikes; a second
// writer on the same folder; a path that names no folder; and the system's refusals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/drift_log_file.h"
#include "forms/fresh_file.h"
#include "sim/another_user.h"
#include "sim/file_mode.h"
#include "sim/file_text.h"
#include "sim/filling_disk.h"
#include "sim/printers.h"
#include "sim/temp_folder.h"
#include "sim/unnamed_files.h"

namespace {

namespace fs = std::filesystem;
using engine::LogWrite;

using testing_support::TempFolder;

std::string Read(const fs::path& file) { return testing_support::FileText(file); }

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// What a name is, told without following a link: its kind, a link's target, a plain
// file's bytes and write bits.
std::string Describe(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISCHR(st.st_mode)) return "device";
  return "file " + std::to_string(st.st_mode & 0777) + " links " + std::to_string(st.st_nlink) + ": " + Read(path);
}

const std::string kOutsideBytes = "bytes of a file outside the program's folder\n";
const std::string kOlderLog = "an older run's log\r\n";
const std::string kRecord = "a record\r\n";

// The program's folder and a folder outside it holding a file that must never change.
struct Folders {
  Folders() { std::ofstream(Outside(), std::ios::binary) << kOutsideBytes; }
  fs::path Log() const { return program.path() / "data-drift.txt"; }
  fs::path Outside() const { return outside.path() / "kept.txt"; }

  TempFolder program;
  TempFolder outside;
};

enum class Write { Replace, Append };

struct PlantedCase {
  const char* what;
  std::function<bool(const Folders&)> plant;  // false: cannot be made here
  LogWrite replaced;
  LogWrite appended;
};

const PlantedCase kPlanted[] = {
    {"a link to an outside file",
     [](const Folders& f) { return ::symlink(f.Outside().c_str(), f.Log().c_str()) == 0; }, LogWrite::NotAPlainFile,
     LogWrite::NotAPlainFile},
    {"a dangling link to an outside name",
     [](const Folders& f) { return ::symlink((f.outside.path() / "new.txt").c_str(), f.Log().c_str()) == 0; },
     LogWrite::NotAPlainFile, LogWrite::NotAPlainFile},
    {"a FIFO", [](const Folders& f) { return ::mkfifo(f.Log().c_str(), 0666) == 0; }, LogWrite::NotAPlainFile,
     LogWrite::NotAPlainFile},
    {"a folder", [](const Folders& f) { return ::mkdir(f.Log().c_str(), 0777) == 0; }, LogWrite::NotAPlainFile,
     LogWrite::NotAPlainFile},
    {"a device", [](const Folders& f) { return ::mknod(f.Log().c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
     LogWrite::NotAPlainFile, LogWrite::NotAPlainFile},
    {"a read-only log",
     [](const Folders& f) {
       std::ofstream(f.Log(), std::ios::binary) << kOlderLog;
       return ::chmod(f.Log().c_str(), 0444) == 0;
     },
     LogWrite::ReadOnly, LogWrite::ReadOnly},
    // Replacing takes only the log's own name away; appending would change the outside file.
    {"a log that is also an outside file's name",
     [](const Folders& f) { return ::link(f.Outside().c_str(), f.Log().c_str()) == 0; }, LogWrite::Written,
     LogWrite::NotAPlainFile},
};

TEST(DriftLogFile, WhatIsPlantedAtTheLogsNameIsLeftAsItIs) {
  for (const PlantedCase& c : kPlanted) {
    for (const Write write : {Write::Replace, Write::Append}) {
      SCOPED_TRACE(std::string(c.what) + (write == Write::Replace ? ", replacing" : ", appending"));
      Folders f;
      if (!c.plant(f)) {
        std::cerr << c.what << " cannot be made here: " << std::strerror(errno) << "\n";  // a device, unprivileged
        continue;
      }
      const std::string planted = Describe(f.Log());
      const std::set<std::string> outsideNames = Names(f.outside.path());

      engine::DriftLogFile file;
      const LogWrite outcome = write == Write::Replace ? file.Replace(f.Log(), kRecord, engine::DiskSink())
                                                       : file.Append(f.Log(), kRecord, engine::DiskSink());
      const LogWrite expected = write == Write::Replace ? c.replaced : c.appended;
      EXPECT_EQ(outcome, expected);
      EXPECT_EQ(Read(f.Outside()), kOutsideBytes);
      EXPECT_EQ(Names(f.outside.path()), outsideNames);
      EXPECT_EQ(Names(f.program.path()), std::set<std::string>{"data-drift.txt"}) << "no fresh copy left behind";
      if (expected == LogWrite::Written) {
        EXPECT_EQ(Read(f.Log()), kRecord);
      } else {
        EXPECT_EQ(Describe(f.Log()), planted);
      }
    }
  }
}

TEST(DriftLogFile, AFifoWithAReaderGetsNothing) {
  Folders f;
  ASSERT_EQ(::mkfifo(f.Log().c_str(), 0666), 0);
  const int reader = ::open(f.Log().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  engine::DriftLogFile file;
  EXPECT_EQ(file.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::NotAPlainFile);
  EXPECT_EQ(file.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::NotAPlainFile);
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO was written to";
  ::close(reader);
  EXPECT_EQ(Describe(f.Log()), "fifo");
}

// Both ways a fresh file starts: without a name until it is whole, and, where the
// file system has no unnamed files, under its marked name from the start.
using testing_support::kFileSystemKinds;

TEST(DriftLogFile, APlantedNameForTheFreshCopyIsPassedOver) {
  for (const auto& kind : kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    // The fresh copy's names are random; these two stand for a guess that was planted
    // first and an unguessed one.
    int asked = 0;
    engine::DriftLogFile file(
        [&asked](const std::string& name) { return "." + name + (asked++ == 0 ? ".planted" : ".fresh"); },
        kind.openUnnamed);
    Folders f;
    const fs::path planted = f.program.path() / ".data-drift.txt.planted";
    ASSERT_EQ(::symlink(f.Outside().c_str(), planted.c_str()), 0);
    EXPECT_EQ(file.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
    EXPECT_EQ(Read(f.Log()), kRecord);
    EXPECT_EQ(Read(f.Outside()), kOutsideBytes);
    EXPECT_EQ(Describe(planted), "link to " + f.Outside().string());
    EXPECT_EQ(Names(f.program.path()), (std::set<std::string>{"data-drift.txt", ".data-drift.txt.planted"}));
  }

  // The random names pass over the fixed name an older version used.
  Folders g;
  const fs::path older = g.program.path() / "data-drift.txt.new";
  ASSERT_EQ(::symlink(g.Outside().c_str(), older.c_str()), 0);
  engine::DriftLogFile randomNames;
  EXPECT_EQ(randomNames.Replace(g.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Read(g.Log()), kRecord);
  EXPECT_EQ(Read(g.Outside()), kOutsideBytes);
  EXPECT_EQ(Describe(older), "link to " + g.Outside().string());
}

// A folder that takes the log's name after it was looked at, while the new log is
// written, is left as it is, and the new log with it.
TEST(DriftLogFile, AFolderThatTakesTheLogsNameMeanwhileIsLeftAsItIs) {
  for (const auto& kind : kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    Folders f;
    // Asked for the fresh copy's name only once the log's name was looked at.
    const fs::path log = f.Log();
    engine::DriftLogFile file(
        [&log](const std::string& name) {
          fs::create_directory(log);
          return "." + name + ".fresh";
        },
        kind.openUnnamed);
    EXPECT_EQ(file.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::NotAPlainFile);
    EXPECT_EQ(Describe(f.Log()), "folder");
    EXPECT_EQ(Names(f.program.path()), std::set<std::string>{"data-drift.txt"});
  }
}

// What is put at the folder's path once the folder held has been renamed away.
struct TakenPlaceCase {
  const char* what;
  std::function<void(const fs::path& place, const fs::path& elsewhere)> put;
};

const TakenPlaceCase kTakenPlaces[] = {
    {"a link to another folder",
     [](const fs::path& place, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, place); }},
    {"an empty folder", [](const fs::path& place, const fs::path&) { fs::create_directory(place); }},
    {"nothing", [](const fs::path&, const fs::path&) {}},
};

// Held from start-up, before any record, or from the first write: either way, what is
// put at the folder's path is never written into.
TEST(DriftLogFile, TheFolderIsHeldNotItsPath) {
  for (const bool heldAtStartUp : {true, false}) {
    for (const TakenPlaceCase& c : kTakenPlaces) {
      for (const Write write : {Write::Replace, Write::Append}) {
        SCOPED_TRACE(std::string(heldAtStartUp ? "held at start-up, " : "held from the first write, ") + c.what +
                     (write == Write::Replace ? ", replacing" : ", appending"));
        TempFolder base;
        TempFolder elsewhere;
        const fs::path place = base.path() / "app";
        const fs::path moved = base.path() / "app_moved";
        const fs::path log = place / "data-drift.txt";
        fs::create_directory(place);
        engine::DriftLogFile file;
        auto Write = [&] {
          return write == Write::Replace ? file.Replace(log, kRecord, engine::DiskSink())
                                         : file.Append(log, kRecord, engine::DiskSink());
        };
        if (heldAtStartUp) {
          std::ofstream(log, std::ios::binary) << kOlderLog;  // an earlier run's
          ASSERT_EQ(file.Hold(log), LogWrite::Written);
        } else {
          ASSERT_EQ(file.Replace(log, kOlderLog, engine::DiskSink()), LogWrite::Written);
        }

        fs::rename(place, moved);
        c.put(place, elsewhere.path());
        EXPECT_EQ(Write(), LogWrite::FolderMoved);
        EXPECT_EQ(Write(), LogWrite::FolderMoved);
        EXPECT_TRUE(fs::is_empty(elsewhere.path()));
        if (fs::is_directory(fs::symlink_status(place))) {
          EXPECT_TRUE(fs::is_empty(place));
        }
        EXPECT_EQ(Read(moved / "data-drift.txt"), kOlderLog);
        EXPECT_EQ(Names(moved), std::set<std::string>{"data-drift.txt"});

        // Back at its path, the folder takes the records again.
        fs::remove(place);
        fs::rename(moved, place);
        EXPECT_EQ(Write(), LogWrite::Written);
        EXPECT_EQ(Read(log), write == Write::Replace ? kRecord : kOlderLog + kRecord);
      }
    }
  }
}

TEST(DriftLogFile, AFolderRemovedIsGoneEvenWhenANewOneTakesItsPath) {
  TempFolder base;
  const fs::path place = base.path() / "app";
  const fs::path log = place / "data-drift.txt";
  fs::create_directory(place);
  engine::DriftLogFile file;
  ASSERT_EQ(file.Replace(log, kOlderLog, engine::DiskSink()), LogWrite::Written);
  fs::remove_all(place);
  EXPECT_EQ(file.Append(log, kRecord, engine::DiskSink()), LogWrite::FolderGone);
  fs::create_directory(place);
  EXPECT_EQ(file.Replace(log, kRecord, engine::DiskSink()), LogWrite::FolderGone);
  EXPECT_EQ(file.Append(log, kRecord, engine::DiskSink()), LogWrite::FolderGone);
  EXPECT_TRUE(fs::is_empty(place));

  // A folder missing before the first write is gone too, and one that comes to its
  // path later is another one.
  for (const bool heldAtStartUp : {true, false}) {
    SCOPED_TRACE(heldAtStartUp ? "held at start-up" : "held from the first write");
    const fs::path none = base.path() / "none";
    engine::DriftLogFile fresh;
    if (heldAtStartUp) {
      EXPECT_EQ(fresh.Hold(none / "data-drift.txt"), LogWrite::FolderGone);
    }
    EXPECT_EQ(fresh.Append(none / "data-drift.txt", kRecord, engine::DiskSink()), LogWrite::FolderGone);
    fs::create_directory(none);
    EXPECT_EQ(fresh.Replace(none / "data-drift.txt", kRecord, engine::DiskSink()), LogWrite::FolderGone);
    EXPECT_TRUE(fs::is_empty(none));
    fs::remove(none);
  }
}

// A sink that stops the writer's process part-way through the write, as a kill would.
class KilledWhileWriting final : public engine::ByteSink {
 public:
  int Put(int file, std::string_view bytes) override {
    [[maybe_unused]] const ssize_t put = ::write(file, bytes.data(), bytes.size() / 2);
    ::_exit(0);
  }
};

// Runs a writer in a process of its own that is killed in the middle of a new log.
void KillAWriterWhileItWrites(const fs::path& log, const forms::FreshFile::OpenUnnamed& openUnnamed) {
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    KilledWhileWriting sink;
    engine::DriftLogFile file(forms::MarkedFreshName, openUnnamed);
    file.Replace(log, kRecord + kRecord, sink);
    ::_exit(1);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(DriftLogFile, TheLockHolderRemovesItsOwnStaleCopiesAndNothingElse) {
  Folders f;
  const fs::path folder = f.program.path();
  auto plainFile = [&](const std::string& name) { std::ofstream(folder / name, std::ios::binary) << kRecord; };
  std::ofstream(f.Log(), std::ios::binary) << kOlderLog;

  // A writer killed while its fresh file had no name yet leaves nothing; one killed
  // while it wrote a fresh file that carried its name from the start leaves that file
  // behind, half written.
  KillAWriterWhileItWrites(f.Log(), forms::OpenUnnamedFile);
  EXPECT_EQ(Names(folder), std::set<std::string>{"data-drift.txt"}) << "an unnamed fresh file leaves nothing";
  KillAWriterWhileItWrites(f.Log(), testing_support::RefusingUnnamed(EOPNOTSUPP));
  std::set<std::string> stale = Names(folder);
  stale.erase("data-drift.txt");
  ASSERT_EQ(stale.size(), 1u);
  EXPECT_TRUE(forms::IsMarkedFreshName(*stale.begin(), "data-drift.txt")) << *stale.begin();
  EXPECT_EQ(Read(folder / *stale.begin()), kRecord) << "half of the two records";
  EXPECT_EQ(Read(f.Log()), kOlderLog);
  // One that was just named when its writer was killed.
  plainFile(".data-drift.txt.qeb-fresh-AbC123xy");
  stale.insert(".data-drift.txt.qeb-fresh-AbC123xy");

  // A person's backups and other look-alikes, of every kind; and marked names that are
  // links, folders or files with a second name (files of another user: below).
  const std::set<std::string> keptFiles = {
      "data-drift.txt.20261215",  "data-drift.txt.original",  "data-drift.txt.bak",
      "data-drift.txt.1",         "data-drift.txt~",          "data-drift.txt.Ab3dE6gH",
      ".data-drift.txt.qeb-fresh-AbC123x", ".data-drift.txt.qeb-fresh-AbC123xyz",
      ".data-drift.txt.qeb-fresh-AbC-23xy", "data-drift.txt.qeb-fresh-AbC123xy",
      ".other.txt.qeb-fresh-AbC123xy",    ".data-drift.txt.qeb-freshAbC123xy"};
  for (const std::string& name : keptFiles) plainFile(name);
  fs::create_symlink(f.Outside(), folder / ".data-drift.txt.qeb-fresh-Link1234");
  fs::create_directory(folder / ".data-drift.txt.qeb-fresh-Folder12");
  fs::create_hard_link(f.Outside(), folder / ".data-drift.txt.qeb-fresh-Twin1234");
  std::set<std::string> kept = keptFiles;
  kept.insert({".data-drift.txt.qeb-fresh-Link1234", ".data-drift.txt.qeb-fresh-Folder12",
               ".data-drift.txt.qeb-fresh-Twin1234"});

  // A writer that does not hold the lock removes nothing.
  engine::DriftLogFile holder;
  engine::DriftLogFile other;
  {
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(other.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::HeldElsewhere);
    ::close(lock);
  }
  std::set<std::string> all = stale;
  all.insert(kept.begin(), kept.end());
  all.insert("data-drift.txt");
  EXPECT_EQ(Names(folder), all);

  std::set<std::string> after = kept;
  after.insert("data-drift.txt");
  EXPECT_EQ(holder.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Names(folder), after);
  EXPECT_EQ(Read(f.Log()), kOlderLog + kRecord);
  EXPECT_EQ(Read(f.Outside()), kOutsideBytes);
  EXPECT_EQ(Describe(folder / ".data-drift.txt.qeb-fresh-Link1234"), "link to " + f.Outside().string());
  for (const std::string& name : keptFiles) EXPECT_EQ(Read(folder / name), kRecord) << name;
}

// Takes every byte and tells the permission bits of the file they went to.
struct ModeTellingSink final : engine::ByteSink {
  std::string mode;
  int Put(int file, std::string_view bytes) override {
    mode = testing_support::OpenFileMode(file);
    return forms::WriteAll(file, bytes);
  }
};

// A new log takes the permission bits of the log it replaces before a byte of it is
// written, and keeps them, the second time as well as the first.
TEST(DriftLogFile, ANewLogKeepsTheModeOfTheOldOne) {
  const testing_support::ScopedUmask umask(022);
  for (const auto& c : testing_support::kKeptModes) {
    for (const auto& kind : kFileSystemKinds) {
      SCOPED_TRACE(std::string(c.what) + ", " + kind.what);
      Folders f;
      if (c.old) {
        std::ofstream(f.Log(), std::ios::binary) << kOlderLog;
        ASSERT_EQ(::chmod(f.Log().c_str(), *c.old), 0);
      }
      engine::DriftLogFile file(forms::MarkedFreshName, kind.openUnnamed);
      for (const char* time : {"first", "second"}) {
        ModeTellingSink sink;
        ASSERT_EQ(file.Replace(f.Log(), kRecord, sink), LogWrite::Written) << time;
        EXPECT_EQ(sink.mode, c.mode) << "the fresh copy, the " << time << " time";
        EXPECT_EQ(testing_support::FileMode(f.Log()), c.mode) << "the log, the " << time << " time";
        ASSERT_EQ(file.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
        EXPECT_EQ(testing_support::FileMode(f.Log()), c.mode) << "appended to, the " << time << " time";
      }
    }
  }
}

// A marked name of another user's is no copy of this user's, beside one that is.
TEST(DriftLogFile, TheLockHolderLeavesAMarkedFileOfAnotherUser) {
  Folders f;
  const fs::path others = f.program.path() / ".data-drift.txt.qeb-fresh-Others12";
  const fs::path own = f.program.path() / ".data-drift.txt.qeb-fresh-Own12345";
  std::ofstream(others, std::ios::binary) << kRecord;
  std::ofstream(own, std::ios::binary) << kRecord;
  if (const std::string why = testing_support::GiveToAnotherUser(others); !why.empty()) GTEST_SKIP() << why;
  engine::DriftLogFile holder;
  EXPECT_EQ(holder.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Names(f.program.path()), (std::set<std::string>{"data-drift.txt", others.filename()}));
  EXPECT_EQ(Read(others), kRecord);
}

TEST(DriftLogFile, EachRefusalOfTheSystemHasItsCause) {
  const struct {
    const char* what;
    int error;
    mode_t folderMode;
    LogWrite cause;
  } cases[] = {
      {"no room", ENOSPC, 0755, LogWrite::DiskFull},
      {"no room left in the user's share", EDQUOT, 0755, LogWrite::DiskFull},
      {"a read-only disk", EROFS, 0755, LogWrite::FolderReadOnly},
      // Refused by the fresh copy's creation, or by the sink for a user who may write anywhere.
      {"a folder made read-only", EACCES, 0555, LogWrite::FolderReadOnly},
      {"a folder of another user", EACCES, 0755, LogWrite::NoPermission},
      {"a refusal without a cause of its own", EIO, 0755, LogWrite::Unwritable},
  };
  for (const auto& c : cases) {
    for (const Write write : {Write::Replace, Write::Append}) {
     for (const auto& kind : kFileSystemKinds) {
      SCOPED_TRACE(std::string(c.what) + (write == Write::Replace ? ", replacing, " : ", appending, ") +
                   kind.what);
      Folders f;
      std::ofstream(f.Log(), std::ios::binary) << kOlderLog;
      ASSERT_EQ(::chmod(f.program.path().c_str(), c.folderMode), 0);
      testing_support::FillingDisk disk;
      disk.room = 0;
      disk.error = c.error;
      engine::DriftLogFile file(forms::MarkedFreshName, kind.openUnnamed);
      const LogWrite outcome =
          write == Write::Replace ? file.Replace(f.Log(), kRecord, disk) : file.Append(f.Log(), kRecord, disk);
      EXPECT_EQ(outcome, c.cause);
      if (c.cause == LogWrite::Unwritable) {
        EXPECT_EQ(file.LastError(), c.error);
      }
      EXPECT_EQ(Read(f.Log()), kOlderLog);
      EXPECT_EQ(Names(f.program.path()), std::set<std::string>{"data-drift.txt"}) << "no fresh copy left behind";
      ::chmod(f.program.path().c_str(), 0755);
     }
    }
  }
}

TEST(DriftLogFile, OneWriterPerFolder) {
  Folders f;
  auto first = std::make_unique<engine::DriftLogFile>();
  engine::DriftLogFile second;
  ASSERT_EQ(first->Replace(f.Log(), kOlderLog, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(second.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::HeldElsewhere);
  EXPECT_EQ(second.Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::HeldElsewhere);
  EXPECT_EQ(first->Append(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Read(f.Log()), kOlderLog + kRecord);

  // Another folder is free for the second writer.
  const fs::path elsewhere = f.outside.path() / "data-drift.txt";
  EXPECT_EQ(second.Replace(elsewhere, kRecord, engine::DiskSink()), LogWrite::Written);

  // Once the first writer is gone, its folder is free.
  first.reset();
  EXPECT_EQ(second.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Read(f.Log()), kRecord);
}

TEST(DriftLogFile, APathWithoutAFolderIsNeverWritten) {
  Folders f;
  const fs::path before = fs::current_path();
  fs::current_path(f.program.path());
  for (const std::string path : {"data-drift.txt", "", "./data-drift.txt", "/"}) {
    SCOPED_TRACE("path '" + path + "'");
    engine::DriftLogFile file;
    EXPECT_EQ(file.Replace(path, kRecord, engine::DiskSink()), LogWrite::NoFolder);
    EXPECT_EQ(file.Append(path, kRecord, engine::DiskSink()), LogWrite::NoFolder);
  }
  fs::current_path(before);
  EXPECT_TRUE(Names(f.program.path()).empty());
}

TEST(DriftLogFile, TheDiskSinkReportsAWriteTheDiskRefuses) {
  const int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(engine::DiskSink().Put(full, kRecord), ENOSPC);
  ::close(full);
}

}  // namespace
