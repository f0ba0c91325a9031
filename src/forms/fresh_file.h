#pragma once
// A file's new content made whole before it takes the file's name, so that whatever
// has the name keeps it until then: the content goes into a fresh file in the same
// folder, which is moved over the name once whole. While it is written the fresh file
// has no name at all where the file system allows (O_TMPFILE); it is named only for
// the instant of the move, under a dot-name with the program's mark that nobody gives
// a file of their own (".NAME.qeb-fresh-" and eight letters or digits), so that a
// clean-up can tell the program's leftovers from a person's backups. Where the file
// system has no unnamed files, it carries that name from the start.
//
// The fresh file of a file that is there takes that file's permission bits and, where
// this user may, its group, before anything is written to it: the new content is never
// open to more people than the old was, not even for a moment.
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "forms/descriptor.h"

namespace forms {

// Writes all the bytes to the open file: 0, or the system's error number for why not
// (ENOSPC for a file that takes nothing more).
int WriteAll(int file, std::string_view bytes);

// A new random marked name for a fresh file that is to replace `name`.
std::string MarkedFreshName(const std::string& name);

// Whether a folder's entry is named as MarkedFreshName names the fresh files of `name`.
bool IsMarkedFreshName(std::string_view entry, std::string_view name);

// Removes the fresh files of `name` in the open folder that a writer killed before it
// could move them over the name left behind: plain files of this user's with that one
// name, named with the mark no person gives a file. Links, folders, files with other
// names or of other users, and every name without the mark stay.
void RemoveStaleFreshFiles(int folder, const std::string& name);

// Opens a file without a name in the open folder, as open(2) does: its descriptor, or
// -1 and the system's error number in errno.
int OpenUnnamedFile(int folder, mode_t mode);

class FreshFile {
 public:
  // Names for the fresh file of `name`; MarkedFreshName unless a test chooses.
  using Names = std::function<std::string(const std::string& name)>;
  // Opens the file without a name; OpenUnnamedFile unless a test plays a file system
  // that refuses.
  using OpenUnnamed = std::function<int(int folder, mode_t mode)>;

  // The fresh file of `name` in the open folder; nothing is made before Create.
  FreshFile(int folder, std::string name, Names names = MarkedFreshName, OpenUnnamed openUnnamed = OpenUnnamedFile);
  // Removes what it made, unless it was moved over the name.
  ~FreshFile();
  FreshFile(const FreshFile&) = delete;
  FreshFile& operator=(const FreshFile&) = delete;

  // Makes the file, empty and open for writing: 0, or the system's error number.
  int Create();
  // The file's descriptor, to write the content to.
  int fd() const { return file_.get(); }
  // Names it (if it has no name yet), closes it and moves it over the name: 0, or the
  // system's error number, and then nothing of it is left.
  int MoveOverName();

 private:
  int CreateNamed(mode_t mode);
  void TakeOver(const struct stat& replaced, gid_t group);
  int GiveName();
  void RemoveOwnName();

  int folder_;
  std::string name_;
  Names names_;
  OpenUnnamed openUnnamed_;
  Descriptor file_;
  std::string marked_;  // its name, while it has one and has not been moved
  dev_t device_ = 0;    // the file, to tell it from whatever may take its name
  ino_t inode_ = 0;
};

}  // namespace forms
