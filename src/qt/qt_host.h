#pragma once
// The program's outside services on the desktop: message boxes, the web browser,
// ending the program and the program's folder.
#include <functional>
#include <string>

#include "forms/host.h"

namespace qtview {

class QtHost : public forms::Host {
 public:
  void MsgBox(const std::string& text, forms::MsgIcon icon, const std::string& title) override;
  bool OpenUrl(const std::string& url) override;
  void EndProgram() override;
  std::string ProgramFolder() const override;

  // Runs when the program ends, before the event loops are left (stops timers and input).
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

 private:
  std::function<void()> onEnd_;
};

}  // namespace qtview
