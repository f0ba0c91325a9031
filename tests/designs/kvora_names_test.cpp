// The names assistive tools give the main window's controls that their own caption or
// text does not name well: each row names a control of the design once, by a caption a
// sighted user sees beside it (or at the top of the frame it names) or by words of its
// own; the state a control shows only by its colour or size comes in words.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "designs/kvora_form.h"
#include "designs/kvora_names.h"
#include "forms/dispatcher.h"
#include "sim/printers.h"

namespace {

using forms::Control;
using forms::Kind;

const designs::NameSource& RowOf(const char* control) {
  for (const designs::NameSource& row : designs::KvoraNameSources())
    if (std::string(row.control) == control) return row;
  throw std::logic_error(std::string("no row for ") + control);
}

TEST(KvoraNames, EachRowNamesOneControlOfTheDesignByWhatItShows) {
  forms::Dispatcher events;
  designs::KvoraDesigned kvora(events);
  auto find = [&](const char* name, int index) -> Control& {
    return index >= 0 ? kvora.Arr(name)(index) : kvora.Ctl(name);
  };
  std::set<std::pair<std::string, int>> named;
  for (const designs::NameSource& row : designs::KvoraNameSources()) {
    const std::string what = std::string(row.control) + "(" + std::to_string(row.index) + ")";
    EXPECT_TRUE(named.insert({row.control, row.index}).second) << what << " has two rows";
    const Control& control = find(row.control, row.index);
    // A short phrase: the rest is the description's.
    EXPECT_LE(std::string(row.words).size(), 30u) << what;
    if (*row.rest != '\0') {
      const Control& rest = find(row.rest, -1);
      EXPECT_EQ(rest.Container(), control.Container()) << what;
      EXPECT_EQ(control.Top(), rest.Top()) << what << ": the rest lies beside it";
      continue;
    }
    if (*row.caption == '\0') {
      EXPECT_NE(*row.words, '\0') << what << ": nothing names it";
      continue;
    }
    const Control& caption = find(row.caption, row.captionIndex);
    EXPECT_FALSE(caption.Caption().empty()) << what;
    // The caption lies in the same container or the one holding it, as a sighted user
    // sees it beside; a frame's lies inside it.
    EXPECT_TRUE(caption.Container() == control.Container() ||
                (control.Container() != nullptr && caption.Container() == control.Container()->Container()) ||
                (control.kind() == Kind::Frame && caption.Container() == &control))
        << what << " named by " << row.caption;
  }
  // The options whose caption never shows (they are as wide as their circle), and the
  // buttons whose caption is a sign.
  for (int i : {0, 1, 2}) EXPECT_EQ(named.count({"OpAnnual", i}), 1u) << "OpAnnual(" << i << ")";
  for (const char* sign : {"Command1", "CDrepair"}) EXPECT_EQ(named.count({sign, -1}), 1u) << sign;
}

// The Special Relativity indicator's colours as its tooltip explains them, and the
// quarter the orbit bar shows by its height.
TEST(KvoraNames, StateShownByColourOrSizeComesInWords) {
  forms::Dispatcher events;
  designs::KvoraDesigned kvora(events);
  const designs::NameSource& indicator = RowOf("CDsr");
  ASSERT_NE(indicator.state, nullptr);
  const std::vector<std::pair<forms::Color, std::string>> colours = {
      {0x800000, "red, none detectable"},    // the design's
      {0x800020, "red, none detectable"},    // the step's
      {0xFF8000, "orange, trace possible"},  //
      {0x008000, "green, in operation"},     //
      {0x123456, ""},                        // no colour of its
  };
  for (const auto& [colour, words] : colours) {
    kvora.Ctl("CDsr").SetBackColor(colour);
    EXPECT_EQ(indicator.state(kvora.Ctl("CDsr")), words) << testing_support::Hex(colour);
  }
  const designs::NameSource& bar = RowOf("LaQuart");
  ASSERT_NE(bar.state, nullptr);
  const std::vector<std::pair<double, std::string>> heights = {
      {0, ""},  {50, "quarter 1 of 4"}, {100, "quarter 2 of 4"}, {200, "quarter 4 of 4"}, {45, "quarter 1 of 4"},
      {250, ""}};
  for (const auto& [height, words] : heights) {
    kvora.Ctl("LaQuart").SetHeight(height);
    EXPECT_EQ(bar.state(kvora.Ctl("LaQuart")), words) << height;
  }
}

}  // namespace
