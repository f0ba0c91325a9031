// The names assistive tools give the main window's controls that their own caption or
// text does not name: each row names a control of the design once, by a caption a
// sighted user sees beside it or by the opening words of its own tooltip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "designs/kvora_form.h"
#include "designs/kvora_names.h"
#include "forms/dispatcher.h"

namespace {

using forms::Control;
using forms::Kind;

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
    if (*row.caption == '\0') {
      EXPECT_FALSE(designs::OpeningWords(control.ToolTipText()).empty()) << what << ": no tooltip to name it";
      EXPECT_EQ(*row.after, '\0') << what;
      continue;
    }
    const Control& caption = find(row.caption, row.captionIndex);
    EXPECT_FALSE(caption.Caption().empty()) << what;
    // The caption lies in the same container or the one holding it, as a sighted user sees it beside.
    EXPECT_TRUE(caption.Container() == control.Container() ||
                (control.Container() != nullptr && caption.Container() == control.Container()->Container()))
        << what << " named by " << row.caption;
  }
  // The options whose caption never shows (they are as wide as their circle).
  for (int i : {0, 1, 2}) EXPECT_EQ(named.count({"OpAnnual", i}), 1u) << "OpAnnual(" << i << ")";
}

TEST(KvoraNames, OpeningWordsAreTheTooltipsFirstSentence) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Time delay of gravity between the bodies in seconds.", "Time delay of gravity between the bodies in seconds"},
      {"PC rate - Free to edit", "PC rate - Free to edit"},
      {"Horizontal Position. Expressed as screen twips.", "Horizontal Position"},
      {"1: 0.01", "1: 0.01"},  // a decimal point ends no sentence
      {"Ends here. ", "Ends here"},
      {"", ""},
  };
  for (const auto& [tip, words] : cases) EXPECT_EQ(designs::OpeningWords(tip), words) << tip;
}

}  // namespace
