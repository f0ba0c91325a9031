// A file's new content made whole in a fresh file and moved over its name: what the
// folder shows meanwhile, what is left when the move fails or never comes, and the
// marked names a clean-up may take for the program's own.
#include "forms/fresh_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sim/file_text.h"
#include "sim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using forms::FreshFile;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Whether the file system of the folder makes unnamed files; where it does not, a fresh
// file that is to start unnamed starts under its marked name.
bool MakesUnnamedFiles(const fs::path& folder) {
  const forms::Descriptor probe(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  return probe.get() >= 0;
}

TEST(FreshFile, TheNameKeepsItsOldContentUntilTheNewIsWhole) {
  for (const FreshFile::Start start : {FreshFile::Start::Unnamed, FreshFile::Start::Named}) {
    const bool unnamed = start == FreshFile::Start::Unnamed;
    SCOPED_TRACE(unnamed ? "unnamed first" : "named from the start");
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, start);
    ASSERT_EQ(fresh.Create(), 0);
    ASSERT_EQ(forms::WriteAll(fresh.fd(), "new content"), 0);
    std::set<std::string> meanwhile = Names(dir.path());
    EXPECT_EQ(testing_support::FileText(dir.path() / "log.txt"), "old");
    meanwhile.erase("log.txt");
    if (unnamed && MakesUnnamedFiles(dir.path())) {
      EXPECT_TRUE(meanwhile.empty()) << "a name while it is written";
    } else {
      ASSERT_EQ(meanwhile.size(), 1u);
      EXPECT_TRUE(forms::IsMarkedFreshName(*meanwhile.begin(), "log.txt")) << *meanwhile.begin();
    }

    ASSERT_EQ(fresh.MoveOverName(), 0);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"log.txt"});
    EXPECT_EQ(testing_support::FileText(dir.path() / "log.txt"), "new content");
  }
}

TEST(FreshFile, LeavesNothingWhenItIsNotMovedOrCannotBe) {
  for (const FreshFile::Start start : {FreshFile::Start::Unnamed, FreshFile::Start::Named}) {
    SCOPED_TRACE(start == FreshFile::Start::Unnamed ? "unnamed first" : "named from the start");
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
    fs::create_directory(dir.path() / "taken.txt");
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    {
      FreshFile dropped(folder.get(), "log.txt", forms::MarkedFreshName, start);
      ASSERT_EQ(dropped.Create(), 0);
      ASSERT_EQ(forms::WriteAll(dropped.fd(), "half"), 0);
    }
    FreshFile overAFolder(folder.get(), "taken.txt", forms::MarkedFreshName, start);
    ASSERT_EQ(overAFolder.Create(), 0);
    EXPECT_EQ(overAFolder.MoveOverName(), EISDIR);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"log.txt", "taken.txt"}));
    EXPECT_EQ(testing_support::FileText(dir.path() / "log.txt"), "old");
  }
}

TEST(FreshFile, OnlyItsOwnMarkedNamesAreTakenForFreshFiles) {
  const std::string name = "data-drift.txt";
  const std::string marked = forms::MarkedFreshName(name);
  EXPECT_TRUE(forms::IsMarkedFreshName(marked, name)) << marked;
  EXPECT_NE(forms::MarkedFreshName(name), marked) << "random";
  EXPECT_TRUE(forms::IsMarkedFreshName(".data-drift.txt.qeb-fresh-Ab3dE6gH", name));
  // Names one character off the mark (a person's backups are in the drift log's tests).
  for (const char* kept :
       {"data-drift.txt.qeb-fresh-Ab3dE6gH", ".data-drift.txt.qeb-fresh-Ab3dE6g", ".data-drift.txt.qeb-fresh-Ab3dE6gHi",
        ".data-drift.txt.qeb-fresh-Ab3d-6gH", ".data-drift.txt.qeb-fresh.Ab3dE6gH", ".data-drift.tx.qeb-fresh-Ab3dE6gH",
        ".data-drift.txtqeb-fresh-Ab3dE6gH"})
    EXPECT_FALSE(forms::IsMarkedFreshName(kept, name)) << kept;
}

}  // namespace
