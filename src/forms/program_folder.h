#pragma once
// The folder that holds the program's file, found from the bytes the file system has
// for its path. A folder name need not be valid text in any encoding: it is kept as it
// is, so whatever is written there lands in the real folder.
#include <optional>
#include <string>

namespace forms {

// What the link at the path points to, as the bytes it holds; nothing when there is no
// link there or it cannot be read (errno says why; EINVAL: no link).
std::optional<std::string> LinkTarget(const std::string& link);

// The folder of the file that the link (such as "/proc/self/exe") points to, without a
// trailing separator ("/" for the root); empty when the link cannot be read or does not
// hold an absolute path.
std::string FolderOfLinkedFile(const std::string& link);

}  // namespace forms
