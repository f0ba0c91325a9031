#pragma once
// The drift log's file writes, each whole or not at all, and only ever into a plain
// file of the log's own folder. A write that stops part-way, as on a full disk, is
// undone, so the file only ever holds whole records. The bytes reach the file through
// a ByteSink, the one place where a write can stop early.
//
// What is at the log's name is looked at without following links and opened without
// waiting: a link (dangling or not), a FIFO, a folder, a device, a file with other
// names, or a read-only file is left as it is and the write is refused. A new log is
// written to a fresh file (forms/fresh_file.h) and moved over the old one once whole.
//
// The folder is held, not its path: it is opened when the program finds it at
// start-up (Hold), and every write goes into that folder or nowhere. Once it is no
// longer at its path (renamed, removed, a link or another folder put in its place),
// nothing is written until it is back there: what is at its old path is never written
// into, before the first record as after it.
// One writer per folder: a writer takes an advisory lock on the folder and holds it
// for its life, so a second copy of the program does not write into the log of a
// running one. On taking the lock it removes the fresh files that writers killed
// before they could move them over the log left behind: only plain files of this
// user's, with one name, named with the program's mark.
#include <string>
#include <string_view>

#include "forms/fresh_file.h"

namespace engine {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the bytes to the open file: 0 when all got there, otherwise the system's
  // error number for why not.
  virtual int Put(int file, std::string_view bytes) = 0;
};

// The sink of the running program: the bytes go straight to the file.
ByteSink& DiskSink();

// What became of one write.
enum class LogWrite {
  Written,
  NoFolder,        // the path names no folder: the program's folder was not found
  FolderGone,      // the folder was removed, or something else than a folder is there
  FolderMoved,     // the folder first written into is no longer at the path
  FolderReadOnly,  // the folder, or the disk it is on, is read-only
  NoPermission,    // the folder does not let this user write in it
  DiskFull,        // no room is left on the disk (or in the user's share of it)
  NotAPlainFile,   // a link, FIFO, folder, device or a file with other names is there
  ReadOnly,        // a read-only file is there
  HeldElsewhere,   // another running copy of the program writes the logs of this folder
  Unwritable,      // any other refusal of the system: LastError() says which
};

class DriftLogFile {
 public:
  // Tests choose the names of the fresh files, and play a file system without unnamed
  // files.
  explicit DriftLogFile(forms::FreshFile::Names freshNames = forms::MarkedFreshName,
                        forms::FreshFile::OpenUnnamed openUnnamed = forms::OpenUnnamedFile);
  ~DriftLogFile();
  DriftLogFile(const DriftLogFile&) = delete;
  DriftLogFile& operator=(const DriftLogFile&) = delete;

  // Opens the folder of the log at the absolute path and holds it: Written, or why no
  // log can be written there. A write to a log at another path holds that one's folder
  // from then on.
  LogWrite Hold(const std::string& path);

  // Makes the text the whole content of the file at the absolute path. The text is
  // written to a fresh file beside it and moved over it only once whole, so on
  // failure the file keeps its old content (or stays missing).
  LogWrite Replace(const std::string& path, std::string_view text, ByteSink& sink);

  // Adds the text at the end of the file, creating it when missing. On failure the
  // file is cut back to its old length (or removed again when this write created it).
  LogWrite Append(const std::string& path, std::string_view text, ByteSink& sink);

  // The system's error number behind the latest Unwritable.
  int LastError() const { return lastError_; }

 private:
  struct Folder;
  LogWrite Enter(const std::string& path, Folder& folder);
  void LetGo();
  // The cause of a refusal the system gave as an error number; in the folder, when open.
  LogWrite Refused(int error, int folder);

  forms::FreshFile::Names freshNames_;
  forms::FreshFile::OpenUnnamed openUnnamed_;
  int heldFolder_ = -1;    // the folder of the logs this writer writes, as found
  std::string heldPlace_;  // the path it was found at
  int holdError_ = 0;      // why it could not be opened there, when it could not
  bool locked_ = false;    // whether this writer holds the folder's lock
  int lastError_ = 0;
};

}  // namespace engine
