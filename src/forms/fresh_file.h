#pragma once
// A file's new content made whole before it takes the file's name, so that whatever
// has the name keeps it until then: the content goes into a fresh file in the same
// folder, which is moved over the name once whole. While it is written the fresh file
// has no name at all where the file system allows (O_TMPFILE); it is named only for
// the instant of the move, under a dot-name with the program's mark that nobody gives
// a file of their own (".NAME.qeb-fresh-" and eight letters or digits), so that a
// clean-up can tell the program's leftovers from a person's backups. Where the file
// system has no unnamed files, it carries that name from the start.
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

class FreshFile {
 public:
  // Names for the fresh file of `name`; MarkedFreshName unless a test chooses.
  using Names = std::function<std::string(const std::string& name)>;
  // Unnamed: without a name until it is whole, where the file system allows.
  // Named: under its marked name from the start, as where it does not.
  enum class Start { Unnamed, Named };

  // The fresh file of `name` in the open folder; nothing is made before Create.
  FreshFile(int folder, std::string name, Names names = MarkedFreshName, Start start = Start::Unnamed);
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
  int CreateNamed();
  int GiveName();
  void RemoveOwnName();

  int folder_;
  std::string name_;
  Names names_;
  Start start_;
  Descriptor file_;
  std::string marked_;  // its name, while it has one and has not been moved
  dev_t device_ = 0;    // the file, to tell it from whatever may take its name
  ino_t inode_ = 0;
};

}  // namespace forms
