#pragma once
// The drift log's file writes, each whole or not at all, and only ever into a plain
// file of the log's own folder. A write that stops part-way, as on a full disk, is
// undone, so the file only ever holds whole records. The bytes reach the file through
// a ByteSink, the one place where a write can stop early.
//
// What is at the log's name is looked at without following links and opened without
// waiting: a link (dangling or not), a FIFO, a folder, a device, a file with other
// names, or a read-only file is left as it is and the write is refused. The fresh copy
// that replaces the log is created under a new random name that must not exist yet.
// One writer per folder: the first write takes an advisory lock on the folder and
// holds it for the writer's life, so a second copy of the program does not write
// into the log of a running one.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the bytes to the open file; false when not all got there.
  virtual bool Put(int file, std::string_view bytes) = 0;
};

// The sink of the running program: the bytes go straight to the file.
ByteSink& DiskSink();

// What became of one write.
enum class LogWrite {
  Written,
  NoFolder,       // the path names no folder: the program's folder was not found
  Unwritable,     // the folder is missing or refuses, the disk is full, ...
  NotAPlainFile,  // a link, FIFO, folder, device or a file with other names is there
  ReadOnly,       // a read-only file is there
  HeldElsewhere,  // another running copy of the program writes the logs of this folder
};

class DriftLogFile {
 public:
  // Names for the fresh copy of a log called `name`; random unless a test chooses.
  using FreshNames = std::function<std::string(const std::string& name)>;

  DriftLogFile();
  explicit DriftLogFile(FreshNames freshNames);
  ~DriftLogFile();
  DriftLogFile(const DriftLogFile&) = delete;
  DriftLogFile& operator=(const DriftLogFile&) = delete;

  // Makes the text the whole content of the file at the absolute path. The text is
  // written to a fresh file beside it and moved over it only once whole, so on
  // failure the file keeps its old content (or stays missing).
  LogWrite Replace(const std::string& path, std::string_view text, ByteSink& sink);

  // Adds the text at the end of the file, creating it when missing. On failure the
  // file is cut back to its old length (or removed again when this write created it).
  LogWrite Append(const std::string& path, std::string_view text, ByteSink& sink);

 private:
  struct Folder;
  LogWrite Enter(const std::string& path, Folder& folder);

  FreshNames freshNames_;
  int heldFolder_ = -1;  // the locked folder of the logs this writer writes
};

}  // namespace engine
