// The drift log's file writes against what else a folder may hold: links planted at the
// log's name or at a name its fresh copy could take, a FIFO, a folder, a device, a
// read-only log, a log with a second name outside; a second writer on the same folder;
// and a path that names no folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

#include "engine/drift_log_file.h"
#include "sim/temp_folder.h"
#include "sim/file_text.h"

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

TEST(DriftLogFile, APlantedNameForTheFreshCopyIsPassedOver) {
  // The fresh copy's names are random; these two stand for a guess that was planted
  // first and an unguessed one.
  int asked = 0;
  engine::DriftLogFile file([&asked](const std::string& name) {
    return name + (asked++ == 0 ? ".planted" : ".fresh");
  });
  Folders f;
  const fs::path planted = f.program.path() / "data-drift.txt.planted";
  ASSERT_EQ(::symlink(f.Outside().c_str(), planted.c_str()), 0);
  EXPECT_EQ(file.Replace(f.Log(), kRecord, engine::DiskSink()), LogWrite::Written);
  EXPECT_EQ(Read(f.Log()), kRecord);
  EXPECT_EQ(Read(f.Outside()), kOutsideBytes);
  EXPECT_EQ(Describe(planted), "link to " + f.Outside().string());
  EXPECT_EQ(Names(f.program.path()), (std::set<std::string>{"data-drift.txt", "data-drift.txt.planted"}));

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
  EXPECT_FALSE(engine::DiskSink().Put(full, kRecord));
  ::close(full);
}

}  // namespace
