/*
 * Stands in for the program's host in tests. Message boxes and opened links are kept in the order
 * they were asked for, so a test can read them back afterwards. Calls to end the program are only
 * counted, and the program's folder is whatever the test puts in the field.
 */
#pragma once
// A Host that records what the program asked of it, for headless tests.
#include <string>
#include <vector>

#include "forms/host.h"

namespace testing_support {

struct RecordedBox {
  std::string text;
  forms::MsgIcon icon;
  std::string title;
};

class FakeHost : public forms::Host {
 public:
  std::vector<RecordedBox> boxes;
  std::vector<std::string> openedUrls;
  // OpenUrl returns this value for every link, so a test can make opening fail; the link is
  // recorded whether or not opening succeeds.
  bool openUrlSucceeds = true;
  int endCalls = 0;
  std::string folder = "/tmp/qeb-test";

  void MsgBox(const std::string& text, forms::MsgIcon icon, const std::string& title) override {
    boxes.push_back({text, icon, title});
  }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return openUrlSucceeds;
  }
  void EndProgram() override { ++endCalls; }
  // The field is returned as it stands at each call, so a test that changes it changes the folder
  // the program sees from then on.
  std::string ProgramFolder() const override { return folder; }
};

}  // namespace testing_support
