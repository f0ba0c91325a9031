// What a failing test tells its reader: the program's enums by name, colours as #RRGGBB,
// controls by their names, and of two long texts only where they part, never the texts
// whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/dispatcher.h"
#include "forms/form.h"
#include "scenarios/scenario_table.h"
#include "sim/printers.h"
#include "sim/long_values.h"

namespace {

using testing::PrintToString;
using testing_support::Brief;
using testing_support::Figure;
using testing_support::Hex;
using testing_support::SameItems;
using testing_support::SameText;

// Each case pairs a printed value with the text a failing test should show. An enum value cast
// from an integer outside its members, such as 200 or -1, prints as the type's name with the
// number in parentheses. A colour of -1 reads as no colour. Figure keeps 16 digits of one third,
// so doubles that differ in a late digit still print differently.
TEST(FailureMessages, NameTheProgramsValues) {
  const struct {
    std::string printed, expected;
  } cases[] = {
      {PrintToString(forms::Kind::OptionButton), "OptionButton"},
      {PrintToString(forms::Kind::Label), "Label"},
      {PrintToString(forms::Align::Center), "Center"},
      {PrintToString(forms::Pointer::RingedPlanet), "RingedPlanet"},
      {PrintToString(forms::MsgIcon::Critical), "Critical"},
      {PrintToString(scenarios::ScenarioKind::DensityTest), "DensityTest"},
      {PrintToString(engine::LogWrite::Unwritable), "Unwritable"},
      {PrintToString(engine::TimerRate::Kind::BelowRange), "BelowRange"},
      {PrintToString(forms::Font{"Georgia", 12, true}), "\"Georgia\" 12 bold"},
      {PrintToString(forms::Font{}), "\"MS Sans Serif\" 8.25"},
      {PrintToString(scenarios::FindButton(1)), "a button of kind Orbit with a scenario"},
      {PrintToString(scenarios::FindButton(-1)), "no button"},
      {PrintToString(static_cast<forms::Kind>(200)), "Kind(200)"},
      {PrintToString(static_cast<engine::LogWrite>(-1)), "LogWrite(-1)"},
      {PrintToString(std::vector<forms::MsgIcon>{forms::MsgIcon::None, forms::MsgIcon::Question}),
       "{ None, Question }"},
      {Hex(0xFFFF00), "#FFFF00"},
      {Hex(forms::kBlack), "#000000"},
      {Hex(0x0A0B0C), "#0A0B0C"},
      {Hex(-1), "no colour (-1)"},
      {Figure(2000750), "2000750"},
      {Figure(0.1), "0.1"},
      {Figure(1.0 / 3), "0.3333333333333333"},
      {Figure(-1e-50), "-1e-50"},
  };
  // EXPECT rather than ASSERT, so one wrong printer does not hide the cases after it.
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

// Which control has the focus, or which a lookup found, compared as pointers: the
// names say which, where two addresses would not.
TEST(FailureMessages, NameControlsNotTheirAddresses) {
  forms::Dispatcher events;
  forms::Form form{events, "test"};
  // A control added without an index prints by its bare name.
  forms::Control& ender = form.Add(forms::Kind::TextBox, "TXender");
  // Index 0 still counts as an index and prints as CDp(0), which sets it apart from a control with
  // no index.
  forms::Control& first = form.Add(forms::Kind::CommandButton, "CDp", 0);
  forms::Control& button = form.Add(forms::Kind::CommandButton, "CDp", 13);
  // A pointer to const must print the same name as a plain pointer to the same control.
  const forms::Control* shown = &button;
  const struct {
    std::string printed, expected;
  } cases[] = {
      {PrintToString(&ender), "TXender"},
      {PrintToString(&first), "CDp(0)"},
      {PrintToString(shown), "CDp(13)"},
      {PrintToString(static_cast<forms::Control*>(nullptr)), "no control"},
      {PrintToString(static_cast<const forms::Control*>(nullptr)), "no control"},
      {PrintToString(std::vector<forms::Control*>{&ender, &button}), "{ TXender, CDp(13) }"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

// SameText reports the index of the first differing character and a window around it: 16
// characters before it and 16 from it, with ellipses where the window cuts a text and each full
// length given. Worked example: a difference at 2500 shows characters 2484 to 2515, so the y sits
// 17th. A text that fits in its window is shown whole, with \r and \n written as escapes.
TEST(FailureMessages, LongTextsShowOnlyWhereTheyPart) {
  const std::string picture(5000, 'x');
  const struct {
    std::string got, expected, account;
  } cases[] = {
      {picture.substr(0, 2500) + "y" + picture.substr(2501), picture,
       "the texts differ first at character 2500: got ...\"xxxxxxxxxxxxxxxxyxxxxxxxxxxxxxxx\"... (length 5000), "
       "expected ...\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"... (length 5000)"},
      {"an older picture", picture,
       "the texts differ first at character 0: got \"an older picture\" (length 16), "
       "expected \"xxxxxxxxxxxxxxxx\"... (length 5000)"},
      {"line 1\r\nline", "line 1\r\nline 2\r\n",
       "the texts differ first at character 12: got \"line 1\\r\\nline\" (length 12), "
       "expected \"line 1\\r\\nline 2\\r\\n\" (length 16)"},
      {"", "x", "the texts differ first at character 0: got \"\" (length 0), expected \"x\" (length 1)"},
  };
  for (const auto& c : cases) {
    // The result counts as false on a mismatch, and its message carries the account that is
    // compared below.
    const testing::AssertionResult same = SameText(c.got, c.expected);
    EXPECT_FALSE(same);
    EXPECT_EQ(same.message(), c.account);
  }
  // Equal texts pass, and so do two empty texts.
  EXPECT_TRUE(SameText(picture, picture));
  EXPECT_TRUE(SameText("", ""));
}

TEST(FailureMessages, LongTextsNamingACaseShowTheirStart) {
  // Brief shows up to 64 characters whole. At 65 it cuts the text to its first 64 and appends the
  // length, as the third case shows.
  const std::string nines(64, '9'), digits = "1" + std::string(400, '0'), digitsStart = digits.substr(0, 64);
  const struct {
    std::string text, shown;
  } cases[] = {
      {"1e999", "\"1e999\""},
      {nines, "\"" + nines + "\""},
      {nines + "9", "\"" + nines + "\"... (length 65)"},
      {digits, "\"" + digitsStart + "\"... (length 401)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Brief(c.text), c.shown);
}

// SameItems reports the first index where the lists differ, with the item from each side and each
// list's size after "of". Where a list has already ended it shows nothing. For example, the first
// 37 of 38 items first differ at item 37.
TEST(FailureMessages, LongListsShowOnlyWhereTheyPart) {
  const std::vector<std::string> colours(38, "#B08040");
  std::vector<std::string> highlighted = colours;
  // Changing one item in the middle makes item 20 the first difference, with the items before it
  // all equal.
  highlighted[20] = "#FFFF00";
  const struct {
    std::vector<std::string> got;
    std::string account;
  } cases[] = {
      {highlighted, "the lists differ first at item 20: got \"#FFFF00\" (of 38), expected \"#B08040\" (of 38)"},
      {{colours.begin(), colours.end() - 1},
       "the lists differ first at item 37: got nothing (of 37), expected \"#B08040\" (of 38)"},
      {{}, "the lists differ first at item 0: got nothing (of 0), expected \"#B08040\" (of 38)"},
  };
  for (const auto& c : cases) {
    const testing::AssertionResult same = SameItems(c.got, colours);
    EXPECT_FALSE(same);
    EXPECT_EQ(same.message(), c.account);
  }
  EXPECT_TRUE(SameItems(colours, colours));
}

}  // namespace
