#include "engine/drift_log_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Disk final : public ByteSink {
 public:
  bool Put(std::ostream& file, std::string_view bytes) override {
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return file.good();
  }
};

// Closing may still flush, and fail; only a file that took every byte and closed
// cleanly counts as written.
bool PutAndClose(std::ofstream& file, std::string_view text, ByteSink& sink) {
  const bool put = sink.Put(file, text);
  file.close();
  return put && !file.fail();
}

}  // namespace

ByteSink& DiskSink() {
  static Disk disk;
  return disk;
}

bool ReplaceFile(const std::string& path, std::string_view text, ByteSink& sink) {
  const std::string fresh = path + ".new";
  std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  std::error_code error;
  if (PutAndClose(file, text, sink)) {
    fs::rename(fresh, path, error);
    if (!error) return true;
  }
  fs::remove(fresh, error);
  return false;
}

bool AppendToFile(const std::string& path, std::string_view text, ByteSink& sink) {
  // What the file was before, to undo a write that stops part-way. Only a regular
  // file is cut back, and only a file this write created is removed.
  std::error_code error;
  const fs::file_status before = fs::status(path, error);
  std::optional<std::uintmax_t> oldSize;
  if (fs::is_regular_file(before)) {
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error) oldSize = size;
  }

  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file.is_open()) return false;
  if (PutAndClose(file, text, sink)) return true;

  if (oldSize) {
    fs::resize_file(path, *oldSize, error);
  } else if (before.type() == fs::file_type::not_found) {
    fs::remove(path, error);
  }
  return false;
}

}  // namespace engine
