// A file's new content made whole in a fresh file and moved over its name: what the
// folder shows meanwhile, what is left when the move fails or never comes, when a file
// system without unnamed files gets a named one, the permission bits and group it takes
// from the file it replaces, and the marked names a clean-up may take for the
// program's own.
#include "forms/fresh_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/another_user.h"
#include "sim/file_mode.h"
#include "sim/file_text.h"
#include "sim/temp_folder.h"
#include "sim/unnamed_files.h"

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
  for (const auto& kind : testing_support::kFileSystemKinds) {
    const bool unnamed = &kind == &testing_support::kFileSystemKinds[0];
    SCOPED_TRACE(kind.what);
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, kind.openUnnamed);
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
  for (const auto& kind : testing_support::kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
    fs::create_directory(dir.path() / "taken.txt");
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    {
      FreshFile dropped(folder.get(), "log.txt", forms::MarkedFreshName, kind.openUnnamed);
      ASSERT_EQ(dropped.Create(), 0);
      ASSERT_EQ(forms::WriteAll(dropped.fd(), "half"), 0);
    }
    FreshFile overAFolder(folder.get(), "taken.txt", forms::MarkedFreshName, kind.openUnnamed);
    ASSERT_EQ(overAFolder.Create(), 0);
    EXPECT_EQ(overAFolder.MoveOverName(), EISDIR);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"log.txt", "taken.txt"}));
    EXPECT_EQ(testing_support::FileText(dir.path() / "log.txt"), "old");
  }
}

// A file put at the fresh file's marked name while it was written is someone else's:
// dropping the fresh file leaves it.
TEST(FreshFile, LeavesWhatTookItsMarkedNameMeanwhile) {
  testing_support::TempFolder dir;
  std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
  std::ofstream(dir.path() / "theirs.txt", std::ios::binary) << "theirs";
  const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  {
    FreshFile fresh(
        folder.get(), "log.txt", [](const std::string& name) { return "." + name + ".fresh"; },
        testing_support::RefusingUnnamed(EOPNOTSUPP));
    ASSERT_EQ(fresh.Create(), 0);
    ASSERT_EQ(::rename((dir.path() / "theirs.txt").c_str(), (dir.path() / ".log.txt.fresh").c_str()), 0);
  }
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{".log.txt.fresh", "log.txt"}));
  EXPECT_EQ(testing_support::FileText(dir.path() / ".log.txt.fresh"), "theirs");
}

// Only a refusal that says the file system makes no unnamed files leads to a named one;
// any other refusal is the answer, and nothing is made.
TEST(FreshFile, OnlyAFileSystemWithoutUnnamedFilesGetsANamedOne) {
  const struct {
    const char* what;
    int refusal;
    int created;  // what Create answers
  } cases[] = {
      {"no unnamed files on this file system", EOPNOTSUPP, 0},
      {"an older kernel, which takes the folder for the file", EISDIR, 0},
      {"a folder this user may not write", EACCES, EACCES},
      {"a full disk", ENOSPC, ENOSPC},
      {"a read-only disk", EROFS, EROFS},
      {"no descriptor left", EMFILE, EMFILE},
      {"a bad flag", EINVAL, EINVAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "log.txt", std::ios::binary) << "old";
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, testing_support::RefusingUnnamed(c.refusal));
    EXPECT_EQ(fresh.Create(), c.created);
    std::set<std::string> meanwhile = Names(dir.path());
    meanwhile.erase("log.txt");
    if (c.created != 0) {
      EXPECT_TRUE(meanwhile.empty()) << "nothing made";
      EXPECT_LT(fresh.fd(), 0);
      continue;
    }
    ASSERT_EQ(meanwhile.size(), 1u) << "the named copy";
    EXPECT_TRUE(forms::IsMarkedFreshName(*meanwhile.begin(), "log.txt")) << *meanwhile.begin();
    ASSERT_EQ(forms::WriteAll(fresh.fd(), "new"), 0);
    ASSERT_EQ(fresh.MoveOverName(), 0);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"log.txt"});
    EXPECT_EQ(testing_support::FileText(dir.path() / "log.txt"), "new");
  }
}

// Opens as the kind of file system does, and keeps the mode the file was asked for.
FreshFile::OpenUnnamed Asking(const testing_support::FileSystemKind& kind, mode_t& asked) {
  return [&asked, open = kind.openUnnamed](int folder, mode_t mode) {
    asked = mode;
    return open(folder, mode);
  };
}

// The fresh copy is made no more open than the file it replaces, has that file's bits
// before a byte is written, and keeps them over the name; a new file takes the default.
TEST(FreshFile, TakesThePermissionBitsOfTheFileItReplaces) {
  const struct {
    const char* what;
    std::optional<mode_t> replaced;  // none: no file there yet
    mode_t umask;
    const char* mode;
  } cases[] = {
      {"a private file", 0600, 022, "0600"},
      {"a file its group may read", 0640, 022, "0640"},
      {"a file all may read", 0644, 022, "0644"},
      {"a file all may read, under a strict umask", 0644, 077, "0644"},
      {"a file all may write, under no umask", 0666, 0, "0666"},
      {"a file others may read and its group may not", 0604, 022, "0604"},
      {"no file yet", std::nullopt, 022, "0644"},
      {"no file yet, under a strict umask", std::nullopt, 077, "0600"},
  };
  for (const auto& c : cases) {
    for (const auto& kind : testing_support::kFileSystemKinds) {
      SCOPED_TRACE(std::string(c.what) + ", " + kind.what);
      testing_support::TempFolder dir;
      const fs::path file = dir.path() / "log.txt";
      if (c.replaced) {
        std::ofstream(file, std::ios::binary) << "old";
        ASSERT_EQ(::chmod(file.c_str(), *c.replaced), 0);
      }
      const testing_support::ScopedUmask umask(c.umask);
      const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      mode_t asked = 0;
      FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, Asking(kind, asked));
      ASSERT_EQ(fresh.Create(), 0);
      // Whoever opens a file keeps it open: not a moment more open than the old one.
      const mode_t most = c.replaced ? *c.replaced : 0666;
      EXPECT_EQ(asked & ~most, 0u) << "made as " << testing_support::Octal(asked);
      EXPECT_EQ(testing_support::OpenFileMode(fresh.fd()), c.mode) << "before it is written";
      ASSERT_EQ(forms::WriteAll(fresh.fd(), "new"), 0);
      ASSERT_EQ(fresh.MoveOverName(), 0);
      EXPECT_EQ(testing_support::FileMode(file), c.mode);
    }
  }
}

// A group this user may give a file that is not the one a new file gets.
std::optional<gid_t> AnotherGroup() {
  if (::geteuid() == 0) return testing_support::kNobodysGroup;
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<std::size_t>(i)] != ::getegid()) return groups[static_cast<std::size_t>(i)];
  }
  return std::nullopt;
}

gid_t GroupOf(int file) {
  struct stat st {};
  ::fstat(file, &st);
  return st.st_gid;
}

TEST(FreshFile, TakesTheGroupOfTheFileItReplaces) {
  const std::optional<gid_t> group = AnotherGroup();
  if (!group) GTEST_SKIP() << "this user belongs to one group only: no file of another group can be made";
  for (const auto& kind : testing_support::kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    testing_support::TempFolder dir;
    const fs::path file = dir.path() / "log.txt";
    std::ofstream(file, std::ios::binary) << "old";
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), *group), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    mode_t asked = 0;
    FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, Asking(kind, asked));
    ASSERT_EQ(fresh.Create(), 0);
    // Made in the group a new file gets: whoever opens it then keeps it open.
    EXPECT_EQ(asked & S_IRWXG, 0u) << "made open to a group as " << testing_support::Octal(asked);
    EXPECT_EQ(GroupOf(fresh.fd()), *group) << "before it is written";
    EXPECT_EQ(testing_support::OpenFileMode(fresh.fd()), "0640");
    ASSERT_EQ(fresh.MoveOverName(), 0);
    EXPECT_EQ(testing_support::FileMode(file), "0640");
  }
}

// Replaces, as a user who is not in the group of the file, a file its group may read:
// the group cannot be given, so its members lose the bits rather than the user's own
// group gain them. Run as another user, in a process of its own.
TEST(FreshFile, AGroupItCannotTakeGetsNoBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can become a user outside the group of a file it makes";
  constexpr uid_t kUser = testing_support::kNobody;
  constexpr gid_t kUsersGroup = testing_support::kNobodysGroup;
  for (const auto& kind : testing_support::kFileSystemKinds) {
    SCOPED_TRACE(kind.what);
    testing_support::TempFolder dir;
    const fs::path file = dir.path() / "log.txt";
    std::ofstream(file, std::ios::binary) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::chown(file.c_str(), kUser, 0), 0);  // of a group this user is not in
    ASSERT_EQ(::chown(dir.path().c_str(), kUser, kUsersGroup), 0);
    const pid_t replacer = ::fork();
    ASSERT_GE(replacer, 0);
    if (replacer == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kUsersGroup) != 0 || ::setuid(kUser) != 0) ::_exit(2);
      const forms::Descriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      FreshFile fresh(folder.get(), "log.txt", forms::MarkedFreshName, kind.openUnnamed);
      const bool closed = fresh.Create() == 0 && testing_support::OpenFileMode(fresh.fd()) == "0600";
      ::_exit(closed && fresh.MoveOverName() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(replacer, &status, 0), replacer);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the fresh copy was not 0600 before it was written";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, kUsersGroup);
    EXPECT_EQ(testing_support::FileMode(file), "0600");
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
        ".data-drift.txtqeb-fresh-Ab3dE6gH", "-data-drift.txt.qeb-fresh-Ab3dE6gH"})
    EXPECT_FALSE(forms::IsMarkedFreshName(kept, name)) << kept;
}

}  // namespace
