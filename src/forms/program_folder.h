#pragma once
// The folder that holds the program's file, found from the bytes the file system has
// for its path. A folder name need not be valid text in any encoding: it is kept as it
// is, so whatever is written there lands in the real folder.
#include <string>

namespace forms {

// The folder of the file that the link (such as "/proc/self/exe") points to, without a
// trailing separator ("/" for the root); empty when the link cannot be read or does not
// hold an absolute path.
std::string FolderOfLinkedFile(const std::string& link);

}  // namespace forms
