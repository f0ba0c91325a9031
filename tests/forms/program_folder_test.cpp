// The program's folder, found from the bytes of its path whatever their encoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "forms/program_folder.h"
#include "sim/temp_folder.h"
#include "sim/long_values.h"

namespace {

using testing_support::SameText;

namespace fs = std::filesystem;

TEST(ProgramFolder, IsFoundFromTheBytesOfItsPath) {
  testing_support::TempFolder base("qeb-folder-");
  // Latin-1 "café" and a byte that is never valid UTF-8.
  const fs::path folder = base.path() / "caf\xe9-\xff";
  fs::create_directory(folder);
  std::ofstream(folder / "qeb") << "program";
  const fs::path link = base.path() / "exe";
  fs::create_symlink(folder / "qeb", link);
  EXPECT_EQ(forms::FolderOfLinkedFile(link), folder.string());

  const fs::path atRoot = base.path() / "at-root";
  fs::create_symlink("/qeb", atRoot);
  EXPECT_EQ(forms::FolderOfLinkedFile(atRoot), "/");

  // A long path takes more than one reading.
  const std::string deepFolder = (fs::path("/") / std::string(300, 'd') / std::string(200, 'e')).string();
  const std::string deep = deepFolder + "/qeb";
  const fs::path deepLink = base.path() / "deep";
  fs::create_symlink(deep, deepLink);
  EXPECT_TRUE(SameText(forms::FolderOfLinkedFile(deepLink), deepFolder));

  const fs::path relative = base.path() / "relative";
  fs::create_symlink("qeb", relative);
  EXPECT_EQ(forms::FolderOfLinkedFile(relative), "");
  EXPECT_EQ(forms::FolderOfLinkedFile(base.path() / "missing"), "");
}

TEST(ProgramFolder, OfThisProgramIsWhereItsFileIs) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(forms::FolderOfLinkedFile("/proc/self/exe"), self.parent_path().string());
}

}  // namespace
