#pragma once
// What the program needs from outside the forms: message boxes, opening a web page,
// ending the program and the folder that holds the program.
#include <string>

#include "forms/kinds.h"

namespace forms {

class Host {
 public:
  virtual ~Host() = default;
  // Modal: returns when the user has pressed OK.
  virtual void MsgBox(const std::string& text, MsgIcon icon, const std::string& title) = 0;
  // Opens the address in the desktop's browser; false when that could not be done.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void EndProgram() = 0;
  // The folder that holds the program's file, as the bytes of its path, without a
  // trailing separator; empty when it could not be found.
  virtual std::string ProgramFolder() const = 0;
};

}  // namespace forms
