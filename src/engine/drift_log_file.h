#pragma once
// The drift log's file writes, each whole or not at all. A write that stops part-way,
// as on a full disk, is undone, so the file only ever holds whole records. The bytes
// reach the file through a ByteSink, the one place where a write can stop early.
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the bytes to the open file and flushes them; false when not all got there.
  virtual bool Put(std::ostream& file, std::string_view bytes) = 0;
};

// The sink of the running program: the bytes go straight to the file.
ByteSink& DiskSink();

// Makes the text the file's whole content. The text is written beside the file and
// moved over it only once whole, so on failure the file keeps its old content (or
// stays missing).
bool ReplaceFile(const std::string& path, std::string_view text, ByteSink& sink);

// Adds the text at the end of the file, creating it when missing. On failure the file
// is cut back to its old length (or removed again when it was missing).
bool AppendToFile(const std::string& path, std::string_view text, ByteSink& sink);

}  // namespace engine
