// The two window designs: which controls exist under which names and indices, where
// they lie, what the user sees at start, and the design values that other code reads
// back at run time (the palette, the default ticks and selections, the timers).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "designs/kvora_form.h"
#include "designs/tuvo_form.h"
#include "forms/dispatcher.h"
#include "designs/site_address.h"
#include "scenarios/scenario_table.h"
#include "sim/printers.h"

namespace {

using forms::Control;
using forms::Kind;
using testing_support::Hex;

constexpr double kClientWidth = 15360;
constexpr double kClientHeight = 11520;

std::string Id(const Control& c) {
  return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

// Where two sets of controls differ, by name; empty when they agree.
std::string Differences(const std::set<std::string>& expected, const std::set<std::string>& got) {
  std::string missing, unexpected;
  for (const std::string& id : expected)
    if (got.count(id) == 0) missing += " " + id;
  for (const std::string& id : got)
    if (expected.count(id) == 0) unexpected += " " + id;
  std::string text;
  if (!missing.empty()) text += "missing:" + missing;
  if (!unexpected.empty()) text += (text.empty() ? "" : "; ") + std::string("unexpected:") + unexpected;
  return text;
}

// A read-out: a text box the program writes and the user only reads, drawn without an
// edge (the read-out looks of the design).
bool ReadOut(const Control& c) { return c.kind() == Kind::TextBox && !c.Border(); }

// Shown on screen: the control and every container up to the window are visible.
bool Shown(const Control& c) {
  for (const Control* p = &c; p != nullptr; p = p->Container()) {
    if (!p->Visible()) return false;
  }
  return true;
}

struct Rect {
  double left, top, width, height;
  bool Contains(const Rect& r) const {
    return r.left >= left && r.top >= top && r.left + r.width <= left + width && r.top + r.height <= top + height;
  }
  bool Overlaps(const Rect& r) const {
    return r.left < left + width && left < r.left + r.width && r.top < top + height && top < r.top + r.height;
  }
};

Rect RectOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Position on the window, for controls whose containers sit where the design puts them.
Rect OnWindow(const Control& c) {
  Rect r = RectOf(c);
  for (const Control* p = c.Container(); p != nullptr; p = p->Container()) {
    r.left += p->Left();
    r.top += p->Top();
  }
  return r;
}

class KvoraDesign : public ::testing::Test {
 protected:
  forms::Dispatcher events;
  designs::KvoraForm kvora{events};

  std::set<std::string> ShownIn(const Control* container) {
    std::set<std::string> ids;
    for (const Control& c : kvora.Controls()) {
      if (c.Container() == container && c.kind() != Kind::Timer && Shown(c)) ids.insert(Id(c));
    }
    return ids;
  }
};

TEST_F(KvoraDesign, HoldsTheWindowAndEveryControlOfTheDesign) {
  EXPECT_EQ(kvora.Width, kClientWidth);
  EXPECT_EQ(kvora.Height, kClientHeight);
  EXPECT_EQ(kvora.Left, 0);
  EXPECT_EQ(kvora.Top, 0);
  EXPECT_EQ(Hex(kvora.BackColor), "#000000");
  EXPECT_EQ(kvora.Caption, "");

  std::set<std::string> ids;
  for (const Control& c : kvora.Controls()) EXPECT_TRUE(ids.insert(Id(c)).second) << "twice: " << Id(c);
}

TEST_F(KvoraDesign, ControlArraysKeepTheDesignsIndices) {
  struct Expected {
    forms::ControlArray& array;
    std::vector<int> indices;
  };
  auto range = [](int low, int high) {
    std::vector<int> v;
    for (int i = low; i <= high; ++i) v.push_back(i);
    return v;
  };
  // clang-format off
  const std::vector<Expected> table = {
      {kvora.CDp, range(0, 37)},        {kvora.LaDrift, range(0, 16)},    {kvora.Cosmos, range(0, 5)},
      {kvora.OpDist, range(0, 16)},     {kvora.Optime, range(0, 18)},     {kvora.CDwww, range(0, 5)},
      {kvora.LaCosmo, range(0, 5)},     {kvora.Optim, range(0, 3)},       {kvora.OpAnnual, range(0, 2)},
      {kvora.LaChirp, range(0, 2)},     {kvora.TXTp, range(0, 4)},        {kvora.Label6, range(0, 4)},
      {kvora.Label4, range(0, 3)},      {kvora.Label5, range(0, 21)},     {kvora.Label8, range(0, 7)},
      {kvora.LabWH, range(0, 5)},       {kvora.TXg, range(0, 2)},         {kvora.TXw, range(0, 2)},
      {kvora.Hsp, range(0, 1)},         {kvora.OpGD, range(0, 1)},        {kvora.Opadd, range(0, 1)},
      {kvora.OptBodies, range(0, 1)},   {kvora.La, {0, 1, 2, 3, 4, 6, 8, 15, 16, 17}},
      {kvora.Label10, {1}},             {kvora.LaLim, {1, 2}},            {kvora.LaDark, {1, 2}},
      {kvora.TXgd, {1, 2}},             {kvora.TXtimErr, {1, 2}},         {kvora.TxMerr, {1, 2}},
      {kvora.TXvolight, {1, 2}},        {kvora.TXmass, {1, 2}},           {kvora.TXrad, {1, 2}},
      {kvora.TXspin, {1, 2}},           {kvora.TXspinC, {1, 2}},          {kvora.TXspinT, {1, 2}},
  };
  // clang-format on
  for (const Expected& e : table) {
    std::vector<int> got;
    for (const auto& [index, control] : e.array.Elements()) {
      got.push_back(index);
      EXPECT_EQ(control->Index(), index);
      EXPECT_EQ(control->Name(), e.array.Name());
    }
    EXPECT_EQ(got, e.indices) << e.array.Name();
  }
  // An index the design does not have is the placeholder, not a new control.
  EXPECT_EQ(&kvora.La(5), &kvora.Placeholder());
  EXPECT_EQ(&kvora.LaLim(0), &kvora.Placeholder());
}

// What building the window says when it refuses a name, or nothing when it builds.
template <typename Window>
std::string RefusalOf(forms::Dispatcher& events) {
  try {
    Window window(events);
  } catch (const forms::UnknownControl& refusal) {
    return refusal.what();
  }
  return "";
}

// A member bound to a name the design does not have stops the window as it is built, with
// the window and the name: every test builds the windows, so a misspelt member fails them all.
TEST(KvoraBinding, ANameTheDesignDoesNotHaveStopsTheWindow) {
  struct Misspelt : designs::KvoraForm {
    using KvoraForm::KvoraForm;
    forms::Control& TXlpas = Ctl("TXlpas");
  };
  struct SingleAsArray : designs::KvoraForm {
    using KvoraForm::KvoraForm;
    forms::ControlArray& TXlaps = Arr("TXlaps");
  };
  forms::Dispatcher events;
  EXPECT_EQ(RefusalOf<Misspelt>(events), "Kvora has no control named \"TXlpas\"");
  EXPECT_EQ(RefusalOf<SingleAsArray>(events), "Kvora has no control array named \"TXlaps\" (it is a single control)");
  EXPECT_EQ(RefusalOf<designs::KvoraForm>(events), "") << "the design's own names build";
}

TEST_F(KvoraDesign, PaletteColoursAreReadBackFromTheirControls) {
  struct Source {
    const Control& control;
    bool text;  // true: ForeColor, false: BackColor
    forms::Color colour;
  };
  const std::vector<Source> palette = {
      {kvora.Command5, false, 0xB08040}, {kvora.TXGspeed, false, 0x804020},    {kvora.TXGspeed, true, 0xFFFFFF},
      {kvora.FraSpin, false, 0x401000},  {kvora.TXerr, false, 0x100800},       {kvora.TXerr, true, 0x606060},
      {kvora.TXperdif, false, 0x100800}, {kvora.TXperdif, true, 0x606060},     {kvora.Label3, true, 0xFFFF00},
      {kvora.Label7, true, 0xFFFF00},    {kvora.Chuser, true, 0xC0C0C0},       {kvora.LaLim(1), true, 0xFF4000},
      {kvora.LaLim(2), true, 0x00FFB0},  {kvora.LaDark(1), true, 0x800020},    {kvora.LaDark(2), true, 0x0080FF},
      {kvora.TXTOden, true, 0xFFFFFF},   {kvora.TXTOden, false, 0x201800},     {kvora.TXn, true, 0xC0C0C0},
      {kvora.TXw(2), true, 0x80FF80},    {kvora.TXvolight(1), true, 0xFF4000}, {kvora.TXvolight(2), true, 0x40C0FF},
  };
  for (const Source& s : palette) {
    EXPECT_EQ(Hex(s.text ? s.control.ForeColor() : s.control.BackColor()), Hex(s.colour))
        << Id(s.control) << (s.text ? " text" : " background");
  }
  EXPECT_EQ(Hex(kvora.Shark.BorderColor()), "#C04000");
  EXPECT_EQ(Hex(kvora.Shark.FillColor()), "#606060");
}

TEST_F(KvoraDesign, SharedLooksCarryTheirColoursAndFonts) {
  struct Expected {
    const Control& control;
    forms::Color fore, back;
    forms::Font font;
  };
  const forms::Font serif675{"MS Serif", 6.75, false};
  const forms::Font courier{"Courier New", 8.25, false};
  const std::vector<Expected> table = {
      {kvora.Fra12, 0x804020, 0x000000, serif675},                     // frame
      {kvora.ChNum, 0xC0C0C0, 0x201800, serif675},                     // tick
      {kvora.OpDist(9), 0x606060, 0x100800, serif675},                 // scale
      {kvora.Optime(17), 0x606060, 0x100800, serif675},                // scale
      {kvora.TXiterations, 0x606060, 0x100800, courier},               // read-out grey
      {kvora.TXmax, 0xFFFF00, 0x403000, courier},                      // read-out yellow
      {kvora.TXlaps, 0xFFFFFF, 0x201800, courier},                     // read-out white
      {kvora.TXtimErr(1), 0xFF4000, 0x300000, courier},                // body 1
      {kvora.TxMerr(2), 0x40C0FF, 0x001020, courier},                  // body 2
      {kvora.Cosmos(3), 0xFFFFFF, 0x804020, {"Georgia", 8.25, true}},  // physics
      {kvora.Command1, 0x000000, 0xFF8000, {"MS Serif", 9.75, true}},
      {kvora.LaChirp(1), 0xB0B0B0, 0x201000, {"MS Sans Serif", 8.25, false}},
      {kvora.TXTOden, 0xFFFFFF, 0x201800, {"Times New Roman", 12, true}},
      {kvora.TXGspeed, 0xFFFFFF, 0x804020, {"MS Serif", 12, true}},
  };
  for (const Expected& e : table) {
    EXPECT_EQ(Hex(e.control.ForeColor()), Hex(e.fore)) << Id(e.control) << " text";
    EXPECT_EQ(Hex(e.control.BackColor()), Hex(e.back)) << Id(e.control) << " background";
    EXPECT_EQ(e.control.GetFont(), e.font) << Id(e.control);
  }
  for (const auto* box : {&kvora.TXiterations, &kvora.TXmax, &kvora.TXlaps}) {
    EXPECT_TRUE(box->Locked()) << Id(*box);
    EXPECT_FALSE(box->Border()) << Id(*box);
    EXPECT_EQ(box->Alignment(), forms::Align::Center) << Id(*box);
  }
  EXPECT_TRUE(kvora.Label5(19).Transparent());  // caption
  EXPECT_FALSE(kvora.Label5(5).Transparent());  // caption on black
  EXPECT_TRUE(kvora.ChMinMax.BoxOnRight());
  EXPECT_FALSE(kvora.CHfile.BoxOnRight());
}

TEST_F(KvoraDesign, ScenarioButtonsStandInAColumnAndARow) {
  for (int k = 0; k < scenarios::kScenarioButtons; ++k) {
    const Control& b = kvora.CDp(k);
    EXPECT_EQ(b.Caption(), k == 0 ? "?" : std::to_string(k)) << Id(b);
    EXPECT_EQ(b.Width(), 480) << Id(b);
    EXPECT_EQ(b.Height(), 480) << Id(b);
    EXPECT_EQ(b.GetFont(), (forms::Font{"Georgia", 12, true})) << Id(b);
    if (k == 0) {
      EXPECT_EQ(b.Left(), 2640);
      EXPECT_EQ(b.Top(), 7920);
    } else if (k <= 17) {
      EXPECT_EQ(b.Left(), 2100) << Id(b);
      EXPECT_EQ(b.Top(), 840 + 480 * (k - 1)) << Id(b);
    } else {
      EXPECT_EQ(b.Left(), 2580 + 480 * (k - 18)) << Id(b);
      EXPECT_EQ(b.Top(), 8520) << Id(b);
    }
    // Every button with a scenario is shown in the scenario colour; the spare ones are hidden.
    const int count = scenarios::ScenarioCount();
    const forms::Color back = k == 0 ? 0xC0DD80 : k <= count ? 0xE0C080 : k <= 35 ? 0xFFFFFF : 0x808080;
    EXPECT_EQ(Hex(b.BackColor()), Hex(back)) << Id(b);
    EXPECT_EQ(b.Visible(), k >= 1 && k <= count) << Id(b);
  }
  EXPECT_EQ(kvora.CDp(0).ToolTipText(), "Perfect Binary");
}

TEST_F(KvoraDesign, ScaleOptionsCarryTheirExactCaptionsAndTooltips) {
  const std::vector<std::pair<int, std::string>> distances = {
      {0, "1 px = 15km"}, {8, "1 px = 1500mkm"}, {9, "1 px = 30km"}, {11, "1 px = 3kkm"}, {16, "1 px = 300mkm"}};
  for (const auto& [k, caption] : distances) EXPECT_EQ(kvora.OpDist(k).Caption(), caption);

  struct Time {
    int k;
    const char* caption;
    const char* tip;
  };
  const std::vector<Time> times = {
      {0, "1 user sec = 0.01 virtual s", "1: 0.01"},  {5, "1s = 17min", "1: 1000"},
      {6, "1 user sec = 167 mins", "1: 10 000"},      {9, "1s = 4mo", "1: 10 million "},
      {14, "1 user sec = 32 kyears", "1: 1trillion"}, {17, "1s = 32 myrs", "1: 1000 trillion"},
  };
  for (const Time& t : times) {
    EXPECT_EQ(kvora.Optime(t.k).Caption(), t.caption);
    EXPECT_EQ(kvora.Optime(t.k).ToolTipText(), t.tip);
  }
  // Left column top to bottom, right column beside it.
  for (int k = 0; k + 1 <= 8; ++k) EXPECT_LT(kvora.OpDist(k).Top(), kvora.OpDist(k + 1).Top());
  for (int k = 9; k + 1 <= 16; ++k) EXPECT_LT(kvora.OpDist(k).Top(), kvora.OpDist(k + 1).Top());
  EXPECT_LT(kvora.OpDist(0).Left(), kvora.OpDist(9).Left());
  for (int k = 0; k + 2 <= 17; ++k) EXPECT_LT(kvora.Optime(k).Top(), kvora.Optime(k + 2).Top());
  EXPECT_LT(kvora.Optime(0).Left(), kvora.Optime(1).Left());
  EXPECT_EQ(kvora.Optime(18).Caption(), "18");
}

TEST_F(KvoraDesign, SampleTextsAndTooltipsAreExact) {
  EXPECT_EQ(kvora.La(0).Caption(), "Body          #");
  EXPECT_EQ(kvora.La(17).Caption(), "G  exponent");
  EXPECT_EQ(kvora.Label5(20).Caption(), "km   apart");
  EXPECT_EQ(kvora.LabTab.Caption(), "Tip: Hit TAB after making changes to the numbers in the textboxes ");
  EXPECT_EQ(kvora.CHac.Caption(), " Auto clear screen");
  EXPECT_EQ(kvora.Label1.Caption(), "Qeb version 12.090");
  EXPECT_EQ(kvora.LaChirp(0).Caption(),
            "Select Solar System option from the numbers on the left to begin. Optimal screen size 1024 x 768 - "
            "Hover mouse over stuff for quick help. ");
  EXPECT_EQ(kvora.LaChirp(2).Caption(), "General Relativity is currently not active See 'Physical Cosmology' options.");
  EXPECT_EQ(kvora.TXTp(3).ToolTipText(), "Vertical Momentum.  Expressed as km per iteration.");
  EXPECT_EQ(kvora.TXg(2).ToolTipText(), "g=m/r^[?]  Normally the ? = 2");
  EXPECT_EQ(kvora.ChHit.ToolTipText(), kvora.Chend.ToolTipText());
  EXPECT_EQ(kvora.FraYear.Caption(), "Frame3");
  for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(kvora.CDwww(i).ToolTipText(), "^ Go to the website ^");

  // Design texts that the engine reads as settings.
  const std::vector<std::pair<const Control*, std::string>> texts = {
      {&kvora.TXt, "15"},         {&kvora.TXender, "5"},   {&kvora.TXn, "2"},     {&kvora.Text1, "75"},
      {&kvora.Text5, "230"},      {&kvora.Text7, "0"},     {&kvora.Text3, "12"},  {&kvora.Text6, "1"},
      {&kvora.TXschwarz, "2.94"}, {&kvora.TXg(2), "2"},    {&kvora.TXw(2), "2"},  {&kvora.TXGspeed, "0"},
      {&kvora.TXswitch, "2"},     {&kvora.TXran, "33333"}, {&kvora.TXTOden, "0"}, {&kvora.TXTp(4), "123456789"},
      {&kvora.TXg(0), "400"},     {&kvora.TXg(1), "3"},    {&kvora.TxTyp, "X"},   {&kvora.TXdelay, "0.0"},
  };
  for (const auto& [box, text] : texts) EXPECT_EQ(box->Text(), text) << Id(*box);
  for (const auto& [box, length] : std::vector<std::pair<const Control*, int>>{
           {&kvora.TXran, 6}, {&kvora.TXTp(4), 17}, {&kvora.TXGspeed, 2}, {&kvora.Text3, 2}, {&kvora.Text6, 1}}) {
    EXPECT_EQ(box->MaxLength(), length) << Id(*box);
  }
  EXPECT_TRUE(kvora.TXTOden.Locked());
  EXPECT_FALSE(kvora.TXt.Locked());
  EXPECT_FALSE(kvora.TXTp(4).Locked());
}

// A look's flags mean something for some kinds of control only: a flag on any other
// kind is a row given the wrong look.
TEST_F(KvoraDesign, LookFlagsSuitTheirControlsKind) {
  for (const Control& c : kvora.Controls()) {
    const Kind kind = c.kind();
    const bool text = kind == Kind::TextBox, label = kind == Kind::Label;
    EXPECT_TRUE(!c.Locked() || text) << Id(c) << " is locked but no text box";
    EXPECT_TRUE(c.Border() || text || kind == Kind::Frame) << Id(c) << " has no edge but is no text box or frame";
    EXPECT_TRUE(!c.Transparent() || label) << Id(c) << " is transparent but no label";
    EXPECT_TRUE(!c.WordWrap() || label) << Id(c) << " wraps its words but is no label";
    EXPECT_TRUE(!c.BoxOnRight() || kind == Kind::CheckBox) << Id(c) << " has its box right but is no check box";
    EXPECT_TRUE(c.Alignment() == forms::Align::Left || text || label) << Id(c) << " aligns a text it does not show";
  }
}

// Every read-out, the design's and any added later: the user cannot type into it, its
// digits stand in columns, it sits in a panel, and it aligns as the panel's others do.
TEST_F(KvoraDesign, ReadOutsAreLockedInFixedWidthDigitsAndAlignAsTheirPanel) {
  const forms::Font digits{"Courier New", 8.25, false};
  std::map<const Control*, const Control*> firstInPanel;
  for (const Control& c : kvora.Controls()) {
    if (!ReadOut(c)) continue;
    EXPECT_TRUE(c.Locked()) << Id(c);
    EXPECT_EQ(c.GetFont(), digits) << Id(c);
    ASSERT_NE(c.Container(), nullptr) << Id(c) << " lies on the window, outside every panel";
    const Control*& first = firstInPanel[c.Container()];
    if (first == nullptr) first = &c;
    EXPECT_EQ(c.Alignment(), first->Alignment()) << Id(c) << " aligns unlike " << Id(*first);
  }
  // The only boxes the user cannot type into that keep their edge: the edited body's
  // number (the arrows beside it choose it), the gravity-delay error and buffer notes,
  // and the planet factors, which nothing reads from the user.
  const std::set<std::string> lockedWithAnEdge = {"TXTOden", "TXerr", "TXbuf", "TXw(0)", "TXw(1)", "TXw(2)"};
  std::set<std::string> locked;
  for (const Control& c : kvora.Controls()) {
    if (c.Locked() && !ReadOut(c)) locked.insert(Id(c));
  }
  EXPECT_EQ(Differences(lockedWithAnEdge, locked), "");
}

TEST_F(KvoraDesign, ReadOutsShowAnXUntilAScenarioIsLoaded) {
  // Every read-out of "Orbit Data", the periods and the gravity-delay error.
  std::vector<const Control*> boxes = {&kvora.TXdayFreq, &kvora.TXyearFreq, &kvora.TXerr};
  for (const Control& c : kvora.Controls()) {
    if (ReadOut(c) && c.Container() == &kvora.Fra12) boxes.push_back(&c);
  }
  ASSERT_GT(boxes.size(), 3u);
  for (const Control* c : boxes) EXPECT_EQ(c->Text(), "x") << Id(*c);
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(kvora.OpDist(k).Value(), 0) << Id(kvora.OpDist(k));
  for (int k = 0; k <= 18; ++k) EXPECT_EQ(kvora.Optime(k).Value(), 0) << Id(kvora.Optime(k));
}

TEST_F(KvoraDesign, StartViewShowsWhatTheUserSeesFirst) {
  std::set<std::string> window = {"ImMoon", "LaChirp(0)", "Command1", "CDrepair", "Command3", "Label1", "Label7",
                                  "Fra12", "FraDrift", "FraDist", "FraTime", "Frame1", "FraSpin", "FraCosmo",
                                  "LaChirp(1)",
                                  // lying over the "Time Scale" panel
                                  "Chuser", "ChReset", "Chender", "TXender"};
  for (int k = 1; k <= scenarios::ScenarioCount(); ++k) window.insert(Id(kvora.CDp(k)));
  EXPECT_EQ(Differences(window, ShownIn(nullptr)), "");

  EXPECT_EQ(Differences(
                {"Label3", "Cosmos(0)", "Cosmos(1)", "Cosmos(3)", "LVLV", "LaLim(1)", "LaLim(2)", "ChDist", "TXdelay"},
                ShownIn(&kvora.FraSpin)),
            "");
  EXPECT_EQ(Differences({"CDwww(0)", "CDwww(1)", "CDwww(2)", "CDwww(4)", "CDwww(5)"}, ShownIn(&kvora.FraCosmo)), "");

  // Hidden at start: "Go", "Pause", "Clear", the body data, the details and the editor.
  for (const Control* c : {&kvora.Command2, &kvora.Command5, &kvora.Command4, &kvora.FrameRing, &kvora.Frame4,
                           &kvora.FrameGD, &kvora.FraMil, &kvora.Frame2, &kvora.Opadd(0), &kvora.TXTOden, &kvora.Qui,
                           &kvora.Chon, &kvora.LabTab, &kvora.Shark, &kvora.Hsp(0), &kvora.TXTp(4), &kvora.CHac}) {
    EXPECT_FALSE(Shown(*c)) << Id(*c);
  }
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(Shown(kvora.LaCosmo(i))) << Id(kvora.LaCosmo(i));
}

TEST_F(KvoraDesign, ControlsThatNothingEverShowsAreHidden) {
  std::vector<const Control*> never = {
      &kvora.CDp(0),     &kvora.Command2,   &kvora.Optime(18), &kvora.LaDrift(0),   &kvora.TXran,
      &kvora.CHran,      &kvora.TXn,        &kvora.TXg(0),     &kvora.TXg(1),       &kvora.TXw(0),
      &kvora.TXw(1),     &kvora.Text7,      &kvora.La(8),      &kvora.La(15),       &kvora.La(16),
      &kvora.TxTyp,      &kvora.TXora,      &kvora.TXblue,     &kvora.TXgreen,      &kvora.TXwhite,
      &kvora.ImSun,      &kvora.Cosmos(2),  &kvora.Cosmos(4),  &kvora.Cosmos(5),    &kvora.LaCosmo(2),
      &kvora.LaCosmo(4), &kvora.LaCosmo(5), &kvora.TXdark,     &kvora.TXyield,      &kvora.TXSpinTransfer,
      &kvora.CHspinner,  &kvora.CDwww(3),   &kvora.LaPush,     &kvora.OptBodies(0), &kvora.OptBodies(1),
      &kvora.TXminors,   &kvora.Text1,      &kvora.Text4,      &kvora.Text5,        &kvora.TXg(2),
      &kvora.TXschwarz,  &kvora.La(2),      &kvora.La(4),      &kvora.La(6),        &kvora.La(17),
      &kvora.Label5(7),  &kvora.Label5(8),
  };
  // The spare scenario buttons.
  for (int k = scenarios::ScenarioCount() + 1; k < scenarios::kScenarioButtons; ++k) never.push_back(&kvora.CDp(k));
  for (const Control* c : never) EXPECT_FALSE(Shown(*c)) << Id(*c);
  // The spin rows are hidden until "Spin Data"; the three rows above them are not.
  for (int i : {2, 3, 4, 6, 11, 12, 13, 14, 15}) EXPECT_FALSE(kvora.Label5(i).Visible()) << Id(kvora.Label5(i));
  for (int i : {1, 2}) {
    EXPECT_FALSE(kvora.TXspin(i).Visible()) << Id(kvora.TXspin(i));
    EXPECT_FALSE(kvora.TXspinC(i).Visible()) << Id(kvora.TXspinC(i));
    EXPECT_FALSE(kvora.TXspinT(i).Visible()) << Id(kvora.TXspinT(i));
    EXPECT_TRUE(kvora.TXvolight(i).Visible()) << Id(kvora.TXvolight(i));
    EXPECT_TRUE(kvora.TXmass(i).Visible()) << Id(kvora.TXmass(i));
    EXPECT_TRUE(kvora.TXrad(i).Visible()) << Id(kvora.TXrad(i));
  }
}

TEST_F(KvoraDesign, OnlyTheDesignsTicksAndSelectionsAreSet) {
  // Each as its name and value; "Object off" starts grey.
  const std::set<std::string> set = {"Cosmos(0)=1", "ChReset=1",   "Chender=1", "ChMinMax=1", "CHfile=1",
                                     "Chswitch=1",  "CHspinner=1", "Chon=2",    "Optim(3)=1", "OptBodies(0)=1"};
  std::set<std::string> got;
  for (const Control& c : kvora.Controls()) {
    if ((c.kind() == Kind::CheckBox || c.kind() == Kind::OptionButton) && c.Value() != 0) {
      got.insert(Id(c) + "=" + std::to_string(c.Value()));
    }
  }
  EXPECT_EQ(Differences(set, got), "");
}

TEST_F(KvoraDesign, EachOptionGroupHasAContainerOfItsOwn) {
  // Selecting an option clears the others of its container, so a group must not share
  // its container with other options; Optime(18) must share the time options' one.
  std::map<const Control*, std::set<std::string>> groups;
  for (const Control& c : kvora.Controls()) {
    if (c.kind() == Kind::OptionButton) groups[c.Container()].insert(c.Name());
  }
  for (const auto& [container, names] : groups) {
    EXPECT_NE(container, nullptr);
    EXPECT_EQ(names.size(), 1u) << (container ? Id(*container) : "window");
  }
  EXPECT_EQ(kvora.Optime(18).Container(), kvora.Optime(0).Container());
  EXPECT_EQ(kvora.Opadd(0).Container(), &kvora.Frame2);
  EXPECT_EQ(kvora.OpGD(1).Container(), &kvora.FrameGD);
}

TEST_F(KvoraDesign, TimersScrollBarsAndPicturesStartAsDesigned) {
  EXPECT_EQ(kvora.Ti.Interval(), 1);
  EXPECT_FALSE(kvora.Ti.Enabled());
  EXPECT_EQ(kvora.TiF.Interval(), 500);
  EXPECT_FALSE(kvora.TiF.Enabled());
  EXPECT_EQ(kvora.Tr.Interval(), 15);
  EXPECT_TRUE(kvora.Tr.Enabled());
  for (const Control& c : kvora.Controls()) {
    if (c.kind() != Kind::Timer) {
      EXPECT_TRUE(c.Enabled()) << Id(c);
    }
  }

  EXPECT_EQ(kvora.Qui.Min(), 1);
  EXPECT_EQ(kvora.Qui.Value(), 1);
  EXPECT_EQ(kvora.HSgrav.Min(), 0);
  EXPECT_EQ(kvora.HSgrav.Max(), 10);
  EXPECT_EQ(kvora.HSgrav.Value(), 0);
  for (int i : {0, 1}) {
    EXPECT_EQ(kvora.Hsp(i).SmallChange(), 15);
    EXPECT_EQ(kvora.Hsp(i).LargeChange(), 300);
  }

  EXPECT_EQ(kvora.ImMoon.Picture(), "title");
  EXPECT_EQ(kvora.ImSun.Picture(), "star");
  EXPECT_EQ(kvora.ImMoon.MousePointer(), forms::Pointer::RingedPlanet);
  EXPECT_EQ(kvora.Command2.MousePointer(), forms::Pointer::RingedPlanet);
  EXPECT_EQ(kvora.Command3.MousePointer(), forms::Pointer::Planet);
  EXPECT_EQ(kvora.CDwww(5).MousePointer(), forms::Pointer::Planet);
}

TEST_F(KvoraDesign, GivenPositionsAreKept) {
  struct Place {
    const Control& control;
    Rect at;
  };
  const std::vector<Place> table = {
      {kvora.Fra12, {0, 7920, 2055, 3135}},          {kvora.FraDrift, {2160, 9000, 2175, 2055}},
      {kvora.FraDist, {4440, 9000, 3015, 2055}},     {kvora.FraTime, {7560, 9000, 4935, 2055}},
      {kvora.Frame1, {12600, 9000, 2655, 2055}},     {kvora.FraTi, {600, 210, 1995, 330}},
      {kvora.FraMil, {999, 960, 2505, 225}},         {kvora.FraYear, {60, 1425, 2565, 585}},
      {kvora.FraSpin, {12600, 360, 2700, 1665}},     {kvora.FraCosmo, {12600, 2040, 2700, 5505}},
      {kvora.FrameGD, {0, 240, 2655, 3930}},         {kvora.FrameRing, {0, 1560, 2055, 4635}},
      {kvora.Frame4, {0, 6120, 2055, 1755}},         {kvora.Frame5, {10440, 7200, 2055, 255}},
      {kvora.Frame2, {4800, 0, 1095, 495}},          {kvora.ImMoon, {2760, 1080, 9750, 6600}},
      {kvora.ImSun, {7800, 6240, 300, 300}},         {kvora.Command1, {45, 45, 375, 375}},
      {kvora.Command5, {960, 45, 840, 375}},         {kvora.LaChirp(0), {3240, 600, 8895, 2175}},
      {kvora.LaChirp(1), {12600, 7560, 2700, 1455}}, {kvora.LaQuart, {45, 240, 105, 45}},
      {kvora.Label2, {90, 840, 1460, 525}},
  };
  for (const Place& p : table) {
    const Rect r = RectOf(p.control);
    EXPECT_EQ(r.left, p.at.left) << Id(p.control);
    EXPECT_EQ(r.top, p.at.top) << Id(p.control);
    EXPECT_EQ(r.width, p.at.width) << Id(p.control);
    EXPECT_EQ(r.height, p.at.height) << Id(p.control);
  }
  for (const auto& [c, left, top] :
       std::vector<std::tuple<const Control*, double, double>>{{&kvora.Chuser, 9600, 9015},
                                                               {&kvora.ChReset, 10920, 10620},
                                                               {&kvora.Chender, 10920, 10815},
                                                               {&kvora.TXender, 11880, 10800},
                                                               {&kvora.Text7, 16515, -1},
                                                               {&kvora.La(8), 16560, -1}}) {
    EXPECT_EQ(c->Left(), left) << Id(*c);
    if (top >= 0) {
      EXPECT_EQ(c->Top(), top) << Id(*c);
    }
  }
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(kvora.Optim(i).Width(), 255);
    EXPECT_EQ(kvora.Optim(i).Height(), 255);
    if (i > 0) {
      EXPECT_GT(kvora.Optim(i).Left(), kvora.Optim(i - 1).Left());
    }
  }
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(kvora.CDwww(i).Width(), 2505);
    EXPECT_EQ(kvora.CDwww(i).Height(), 240);
  }
  // Link buttons top to bottom: 4, 5, 2, 1, 0.
  EXPECT_LT(kvora.CDwww(4).Top(), kvora.CDwww(5).Top());
  EXPECT_LT(kvora.CDwww(5).Top(), kvora.CDwww(2).Top());
  EXPECT_LT(kvora.CDwww(2).Top(), kvora.CDwww(1).Top());
  EXPECT_LT(kvora.CDwww(1).Top(), kvora.CDwww(0).Top());
  EXPECT_EQ(kvora.Line1.X1, 3240);
  EXPECT_EQ(kvora.Line1.X2, 3240);
  EXPECT_EQ(kvora.Line1.Y1, 120);
  EXPECT_EQ(kvora.Line1.Y2, 2040);
  EXPECT_EQ(Hex(kvora.Line1.BorderColor()), "#202020");
}

TEST_F(KvoraDesign, EveryControlLiesInItsContainer) {
  // As start-up leaves it: the thousand-year frame moved to left 105 of its panel.
  kvora.FraMil.SetLeft(105);
  for (const Control& c : kvora.Controls()) {
    const Control* p = c.Container();
    const Rect bounds = p ? Rect{0, 0, p->Width(), p->Height()} : Rect{0, 0, kClientWidth, kClientHeight};
    if (c.kind() == Kind::Line) {
      EXPECT_TRUE(bounds.Contains({c.X1, c.Y1, 0, 0}) && bounds.Contains({c.X2, c.Y2, 0, 0})) << Id(c);
      continue;
    }
    Rect r = RectOf(c);
    if (c.Name() == "LaCosmo") r.height = 0;  // the explanations run past the frame's lower edge
    if (c.Name() == "Text7" || Id(c) == "La(8)") {
      EXPECT_GE(r.left, kClientWidth) << Id(c);  // placed right of the client area, and hidden
      continue;
    }
    EXPECT_TRUE(bounds.Contains(r)) << Id(c) << " at " << r.left << ", " << r.top << ", " << r.width << " x "
                                    << r.height;
  }
}

TEST_F(KvoraDesign, ControlsLieInTheirRegionsOfTheWindow) {
  const Rect leftColumn{0, 0, 2055, 11055}, scenariosLeft{2100, 840, 480, 8160}, scenariosBottom{2580, 8520, 9600, 480},
      bottomPanels{2160, 9000, 13095, 2055}, rightColumn{12600, 360, 2700, 8655}, editorStrip{960, 0, 14295, 495},
      drawingArea{2640, 0, 9960, 9000};
  for (int k = 1; k <= 17; ++k) EXPECT_TRUE(scenariosLeft.Contains(OnWindow(kvora.CDp(k)))) << Id(kvora.CDp(k));
  for (int k = 18; k < scenarios::kScenarioButtons; ++k) {
    EXPECT_TRUE(scenariosBottom.Contains(OnWindow(kvora.CDp(k)))) << Id(kvora.CDp(k));
  }
  for (const Control* c :
       {&kvora.FrameRing, &kvora.Frame4, &kvora.Fra12, &kvora.Command1, &kvora.Command3, &kvora.Command4,
        &kvora.CDrepair, &kvora.Label1, &kvora.Label7, &kvora.CHac, &kvora.TXran, &kvora.CHran}) {
    EXPECT_TRUE(leftColumn.Contains(OnWindow(*c))) << Id(*c);
  }
  for (const Control* c : {&kvora.FraDrift, &kvora.FraDist, &kvora.FraTime, &kvora.Frame1}) {
    EXPECT_TRUE(bottomPanels.Contains(OnWindow(*c))) << Id(*c);
  }
  for (const Control* c : {&kvora.FraSpin, &kvora.FraCosmo, &kvora.LaChirp(1)}) {
    EXPECT_TRUE(rightColumn.Contains(OnWindow(*c))) << Id(*c);
  }
  EXPECT_TRUE(drawingArea.Contains(OnWindow(kvora.ImMoon)));
  // The editor strip holds the editor and the "Pause" button.
  for (const Control& c : kvora.Controls()) {
    const Control* top = &c;
    while (top->Container() != nullptr) top = top->Container();
    const bool editor =
        top == &kvora.Frame2 || c.Name() == "TXTp" || c.Name() == "Label6" || c.Name() == "Hsp" || Id(c) == "La(0)" ||
        Id(c) == "La(16)" ||
        std::set<std::string>{"TXTOden", "Qui", "Chon", "LabTab", "TxTyp", "Shark", "Command5"}.count(c.Name()) != 0;
    if (editor) {
      EXPECT_TRUE(editorStrip.Contains(OnWindow(c))) << Id(c);
    }
  }
}

TEST_F(KvoraDesign, ControlsShownTogetherDoNotCoverEachOther) {
  // The design's own overlays: the description over the title picture, the time check
  // boxes over the "Time Scale" panel, the message label and "Body Data" reaching a few
  // pixels into the panel below them.
  const std::set<std::pair<std::string, std::string>> overlays = {
      {"ImMoon", "LaChirp(0)"}, {"FraTime", "Chuser"},    {"FraTime", "ChReset"},  {"FraTime", "Chender"},
      {"FraTime", "TXender"},   {"LaChirp(1)", "Frame1"}, {"FrameRing", "Frame4"},
  };
  auto check = [&](const char* view) {
    std::vector<const Control*> shown;
    for (const Control& c : kvora.Controls()) {
      if (c.kind() != Kind::Timer && c.kind() != Kind::Line && Shown(c)) shown.push_back(&c);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Control &a = *shown[i], &b = *shown[j];
        if (a.Container() != b.Container()) continue;
        if (&a == &kvora.Label2 || &b == &kvora.Label2) continue;  // the panel behind the method options
        if (overlays.count({Id(a), Id(b)}) || overlays.count({Id(b), Id(a)})) continue;
        EXPECT_FALSE(RectOf(a).Overlaps(RectOf(b))) << view << ": " << Id(a) << " and " << Id(b);
      }
    }
  };
  check("start");

  // A run paused in the editor ("num" mode), with every panel that can be open.
  kvora.FraMil.SetLeft(105);
  kvora.FrameGD.SetLeft(0);
  kvora.FrameGD.SetTop(0);
  kvora.Command5.SetLeft(kvora.Command1.Left() + kvora.Command1.Width());
  kvora.ImMoon.SetVisible(false);
  kvora.LaChirp(0).SetVisible(false);
  for (Control* c : {&kvora.Command5, &kvora.Command4, &kvora.CHac, &kvora.FrameRing, &kvora.Frame4, &kvora.Chboo,
                     &kvora.FrameGD, &kvora.TXbuf, &kvora.CDsr, &kvora.TXTOden, &kvora.La(0), &kvora.Qui, &kvora.Frame2,
                     &kvora.Chon, &kvora.LabTab}) {
    c->SetVisible(true);
  }
  for (int i = 0; i <= 4; ++i) {
    kvora.TXTp(i).SetVisible(true);
    kvora.Label6(i).SetVisible(true);
  }
  for (int i : {2, 3, 4, 6, 11, 12, 13, 14, 15}) kvora.Label5(i).SetVisible(true);
  for (int i : {1, 2}) {
    kvora.TXspin(i).SetVisible(true);
    kvora.TXspinC(i).SetVisible(true);
    kvora.TXspinT(i).SetVisible(true);
  }
  check("paused");

  // "visual" mode: the bars replace the hint.
  kvora.LabTab.SetVisible(false);
  kvora.Hsp(0).SetVisible(true);
  kvora.Hsp(1).SetVisible(true);
  check("visual");
}

// ---- The exit window ----

TEST(TuvoDesign, HoldsThePosterAndItsThreeButtons) {
  forms::Dispatcher events;
  designs::TuvoForm tuvo{events};
  EXPECT_EQ(tuvo.Caption, "Form1");
  EXPECT_EQ(tuvo.Width, 6675);
  EXPECT_EQ(tuvo.Height, 9840);
  EXPECT_EQ(Hex(tuvo.BackColor), "#000000");
  EXPECT_EQ(tuvo.Controls().size(), 4u);

  EXPECT_EQ(tuvo.Command2.Count(), 2);
  EXPECT_EQ(tuvo.Picture1.kind(), Kind::PictureBox);
  EXPECT_EQ(tuvo.Picture1.Picture(), "poster");
  EXPECT_EQ(tuvo.Picture1.ToolTipText(), "See the starship that will take us to Alpha Centauri");
  EXPECT_EQ(RectOf(tuvo.Picture1).width, 6735);
  EXPECT_EQ(RectOf(tuvo.Picture1).height, 9375);

  const forms::Font verdana{"Verdana", 12, true};
  for (int i : {0, 1}) {
    const Control& x = tuvo.Command2(i);
    EXPECT_EQ(x.Caption(), "x") << Id(x);
    EXPECT_EQ(x.Left(), i == 0 ? 0 : 6300) << Id(x);
    EXPECT_EQ(x.Top(), 0) << Id(x);
    EXPECT_EQ(x.Width(), 375) << Id(x);
    EXPECT_EQ(x.Height(), 495) << Id(x);
    EXPECT_EQ(Hex(x.BackColor()), "#FFFF80") << Id(x);
    EXPECT_EQ(x.GetFont(), verdana) << Id(x);
  }
  EXPECT_EQ(tuvo.Command1.Caption(), "visit " + designs::SiteHost());
  EXPECT_EQ(tuvo.Command1.ToolTipText(), "Visit the Website");
  EXPECT_EQ(Hex(tuvo.Command1.BackColor()), "#80A0FF");
  EXPECT_EQ(tuvo.Command1.GetFont(), verdana);
  const Rect visit = RectOf(tuvo.Command1);
  EXPECT_EQ(visit.left, 0);
  EXPECT_EQ(visit.top, 9345);
  EXPECT_EQ(visit.width, 6675);
  EXPECT_EQ(visit.top + visit.height, 9840);  // along the window's bottom edge
}

TEST(SiteAddress, HostIsTheAddressWithoutSchemeUserPortAndPath) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"http://www.example.org", "www.example.org"},
      {"https://www.example.org/", "www.example.org"},
      {"http://www.example.org/simulator/qeb12.htm", "www.example.org"},
      {"http://www.example.org:8080/x", "www.example.org"},
      {"http://user:secret@host.example.org/", "host.example.org"},
      {"http://www.example.org?page=1", "www.example.org"},
      {"http://www.example.org#top", "www.example.org"},
      {"http://[2001:db8::1]:80/", "[2001:db8::1]"},
      {"http://[2001:db8::1]", "[2001:db8::1]"},
      {"www.example.org/path", "www.example.org"},
      {"", ""},
      {"http://", ""},
  };
  for (const auto& [address, host] : cases) EXPECT_EQ(designs::HostOf(address), host) << address;
}

TEST(SiteAddress, TheConfiguredAddressHasAHostAndNoTrailingSlash) {
  const std::string address = designs::SiteAddress();
  ASSERT_FALSE(address.empty());
  EXPECT_NE(address.back(), '/');
  EXPECT_FALSE(designs::SiteHost().empty());
  EXPECT_NE(address.find(designs::SiteHost()), std::string::npos);
}

}  // namespace
