#include "forms/program_folder.h"

#include <unistd.h>

#include <cerrno>

namespace forms {

std::optional<std::string> LinkTarget(const std::string& link) {
  // A path longer than this is no path the system would hand out.
  constexpr std::size_t kLongest = 1 << 16;
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    // A target that fills the buffer may have been cut: read it again into more room.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    if (target.size() >= kLongest) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    target.resize(target.size() * 2);
  }
}

std::string FolderOfLinkedFile(const std::string& link) {
  const std::optional<std::string> target = LinkTarget(link);
  if (!target || target->empty() || (*target)[0] != '/') return "";
  const std::size_t slash = target->rfind('/');
  return slash == 0 ? "/" : target->substr(0, slash);
}

}  // namespace forms
