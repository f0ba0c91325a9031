// Hostile typing over every box the user can type into, clicks on everything there is
// to click in between, and a running scenario after each input, over all scenarios.
// Whatever comes in, the program carries on: no read-out, tooltip or message shows a
// non-number, a run that is still stepping works on ordinary numbers, and a run that
// stops by itself says why. Seeded with constants, so every run replays the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/file_text.h"

namespace {

namespace fs = std::filesystem;
using forms::Control;
using forms::Kind;

// Sizes. An unoptimised build steps many times slower, and one under the address and
// undefined-behaviour checkers slower still, so they run fewer and shorter rounds of
// the same kind. QEB_FUZZ_ROUNDS, QEB_FUZZ_STEPS (the most steps after an input) and
// QEB_FUZZ_SEED override them for a longer hunt.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif
#else
constexpr bool kChecked = false;
#endif
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

struct Budget {
  int rounds;    // inputs per scenario, spread over the boxes in turn
  int minSteps;  // steps of the running scenario after each input
  int maxSteps;
};

Budget TheBudget() {
  Budget b = kOptimised && !kChecked ? Budget{33, 200, 400} : Budget{11, 40, 100};
  if (const char* rounds = std::getenv("QEB_FUZZ_ROUNDS")) b.rounds = std::max(1, std::atoi(rounds));
  if (const char* steps = std::getenv("QEB_FUZZ_STEPS")) {
    b.maxSteps = std::max(2, std::atoi(steps));
    b.minSteps = b.maxSteps / 2;
  }
  return b;
}

uint32_t BaseSeed() {
  const char* seed = std::getenv("QEB_FUZZ_SEED");
  return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20240611u;
}

// The raw 32-bit output of std::mt19937 is fixed by the standard; reducing it by hand
// (rather than through a distribution) keeps the sequence the same on every library.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : engine_() % n; }
  bool Percent(uint32_t p) { return Below(100) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(static_cast<uint32_t>(from.size()))];
  }

 private:
  std::mt19937 engine_;
};

// Texts chosen to break number reading: nothing, signs and points alone, numbers far
// beyond and far below what a double holds, 16- and 32-bit edges, the words other
// runtimes use for non-numbers, a decimal comma, blanks, bytes that are not ASCII
// (and some that are not even UTF-8), and texts far longer than any box.
std::vector<std::string> HostileTexts() {
  // clang-format off
  std::vector<std::string> t = {
      "", "-", ".", "-.", "+", "+.", "e", "E5", "1e", "1e+", "1e-", "-e1", ".e1",
      "1e999", "-1e999", "1e-999", "-1e-999", "1e308", "-1e308", "1.7976931348623157e308",
      "1.8e308", "4.9e-324", "2.2250738585072014e-308", "1e-320",
      "9999999999", "-9999999999", "32767", "32768", "-32768", "-32769", "65535", "65536",
      "2147483647", "2147483648", "-2147483649", "18446744073709551616",
      "NaN", "nan", "-nan", "inf", "-inf", "Infinity", "1.#INF", "1.#IND", "#QNAN",
      "1,5", "1.5.5", "1..5", "--1", "+-1", "1e5e5", "0x1F", "&H7FFF", "&O17", "1d5", "1D-5",
      " ", "   ", "\t", "\t7", " 12 ", "\r\n", "7\r\n", "12abc", "abc12",
      "0", "-0", "0.0", "00000", "0.0000001", "1E+15", "1E-27", "-1E-27",
      "1", "2", "3", "5", "6", "7", "10", "11", "15", "33", "75", "100", "144", "500", "1000",
      "2.5", "3.5", "6.5", "0.5", "-0.5", "-1", "-5", "-100", "1e5", "-1e5", "1e10", "1e-10",
      "1e300", "-1e300", "1e-300", "123456789", "0.999999999999999", "1.0000000000000002",
      "\xEF\xBC\x91\xEF\xBC\x92",  // full-width "12"
      "\xC3\xB1", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE2\x82\xAC" "5", "5\xE2\x82\xAC",
      "\xF0\x9F\x98\x80", "\xC3", "\xFF\xFE", "\xE2\x88\x9E", "-\xE2\x88\x9E",
      std::string(1, '\0'), std::string("5\0" "5", 3), std::string("\0" "5", 2),
      std::string(300, '9'), std::string(100000, '1'), "1" + std::string(400, '0'),
      "0." + std::string(400, '0') + "1", "-" + std::string(5000, '9'), "1e" + std::string(30, '9'),
      "1e-" + std::string(30, '9'), std::string(2000, '-'), std::string(2000, '.'),
      std::string(5000, ' ') + "5",
  };
  // clang-format on
  return t;
}

// A random text: digits, signs, points, exponents, blanks and the odd byte, or a
// number written with a random size and sign.
std::string RandomText(Dice& dice) {
  if (dice.Percent(40)) {
    std::ostringstream out;
    const double mantissa = static_cast<double>(dice.Below(2000000)) / 1000 - 1000;
    const int power = static_cast<int>(dice.Below(700)) - 350;
    out << mantissa << 'e' << power;
    return out.str();
  }
  static const std::string alphabet = "0123456789012345678901234567890123456789.-+eE ,\t";
  const uint32_t length = dice.Percent(90) ? dice.Below(24) : dice.Below(3000);
  std::string text;
  for (uint32_t i = 0; i < length; ++i) {
    if (dice.Percent(3)) {
      text.push_back(static_cast<char>(dice.Below(256)));
    } else {
      text.push_back(alphabet[dice.Below(static_cast<uint32_t>(alphabet.size()))]);
    }
  }
  return text;
}

// Whether the text shows a non-number the way a runtime writes one: "nan", "inf",
// "infinity" and the "#IND"/"#QNAN" forms as words of their own (so "information"
// and "infinite" are fine).
bool ShowsNonNumber(std::string_view text) {
  std::string word;
  auto bad = [&word] {
    return word == "nan" || word == "inf" || word == "infinity" || word == "ind" || word == "qnan" || word == "snan";
  };
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    } else {
      if (bad()) return true;
      word.clear();
    }
  }
  return bad();
}

// What the user can reach: the control and every frame around it shown and enabled,
// on a window that is shown.
bool Reachable(const Control& c) {
  if (!c.ParentForm().Visible()) return false;
  for (const Control* p = &c; p != nullptr; p = p->Container()) {
    if (!p->Visible() || !p->Enabled()) return false;
  }
  return true;
}

bool HasClickHandler(const Control& c) { return c.onClick || (c.Array() != nullptr && c.Array()->onClick); }

bool Finite(double v) { return std::isfinite(v); }

struct Tally {
  std::map<std::string, int> typed;  // per box
  int unreachable = 0;
  int clicks = 0;
  int scrolls = 0;
  int doubleClicks = 0;
  int reloads = 0;
  long steps = 0;
  int stoppedRuns = 0;
  std::map<std::string, int> stops;  // by what the status label says
};

// One simulator driven by the dice through one scenario (and whatever the clicks load).
class Fuzzer {
 public:
  Fuzzer(int scenario, uint32_t seed) : scenario_(scenario), dice_(seed) {
    host_.folder =
        (fs::temp_directory_path() / ("qeb-fuzz-" + std::to_string(scenario) + "-" + std::to_string(::getpid())))
            .string();
    fs::create_directories(host_.folder);
    sim_ = std::make_unique<sim::Simulator>(host_);
    auto& f = sim_->kvora;
    boxes_ = {&f.TXt,     &f.TXender, &f.TXGspeed, &f.TXswitch, &f.Text3,  &f.Text6,
              &f.TXTp(0), &f.TXTp(1), &f.TXTp(2),  &f.TXTp(3),  &f.TXTp(4)};
    for (Control& c : f.Controls()) {
      const bool button =
          c.kind() == Kind::CheckBox || c.kind() == Kind::OptionButton || c.kind() == Kind::CommandButton;
      const bool label = c.kind() == Kind::Label && HasClickHandler(c);
      if (!button && !label) continue;
      // Links only call the host; "X" hides the window for good (pressed once, at the
      // end); the scenario buttons are pressed on purpose below.
      if (&c == &f.Command1 || &c == &f.Command3 || c.Name() == "CDwww" || c.Name() == "CDp") continue;
      clickables_.push_back(&c);
    }
    for (Control& c : f.Controls()) {
      if (c.kind() == Kind::ScrollBar) bars_.push_back(&c);
      if (c.kind() == Kind::TextBox && (c.onDblClick || (c.Array() && c.Array()->onDblClick)))
        doubleClickable_.push_back(&c);
    }
    ScanAll("the design");
  }

  ~Fuzzer() {
    sim_.reset();
    std::error_code ignored;
    fs::remove_all(host_.folder, ignored);
  }

  bool failed() const { return failed_; }

  void Run(const Budget& budget) {
    auto& f = sim_->kvora;
    // The start view first: the boxes and options it shows take input before any run.
    for (int i = 0; i < 6 && !failed_; ++i) {
      TypeAndLeave(dice_.Percent(50) ? f.TXt : f.TXender, dice_.Percent(60) ? dice_.Pick(hostile_) : RandomText(dice_));
      Fiddle(1 + dice_.Below(3));
      for (int t = 0; t < 5; ++t) sim_->Tick(f.Tr);
      ScanChanged();
    }
    Act("load scenario " + std::to_string(scenario_), [&] { sim_->Click(f.CDp(scenario_)); });
    Steps(budget.minSteps);

    for (int round = 0; round < budget.rounds && !failed_; ++round) {
      Control& box = *boxes_[round % boxes_.size()];
      const std::string text = dice_.Percent(60) ? dice_.Pick(hostile_) : RandomText(dice_);
      TypeAndLeave(box, text);
      Fiddle(dice_.Below(4));
      if (!f.Ti.Enabled()) {
        // Resume a pause; start an ended run again, or its scenario afresh.
        const bool ended = !Reachable(f.TXTp(4));
        if (ended && dice_.Percent(60)) {
          Act("load scenario " + std::to_string(scenario_), [&] { sim_->Click(f.CDp(scenario_)); });
          ++tally_.reloads;
        } else if (dice_.Percent(85) && Reachable(f.Command5)) {
          Act("resume", [&] { sim_->Click(f.Command5); });
        }
      }
      Steps(budget.minSteps + static_cast<int>(dice_.Below(budget.maxSteps - budget.minSteps + 1)));
    }

    // "X" hides the window; a run that goes on keeps stepping unseen.
    Act("X", [&] { sim_->Click(f.Command1); });
    Steps(budget.minSteps);
    CheckDriftLog();
  }

  const Tally& tally() const { return tally_; }

 private:
  // Runs one action and checks what it left behind.
  void Note(const std::string& what) {
    // Runs of steps count as one entry, so the trail reaches back over several inputs.
    if (what == "step" && !trail_.empty() && trail_.back().rfind("step", 0) == 0) {
      const int n = trail_.back() == "step" ? 1 : std::atoi(trail_.back().c_str() + 6);
      trail_.back() = "steps " + std::to_string(n + 1);
      return;
    }
    trail_.push_back(what);
    if (trail_.size() > 24) trail_.pop_front();
  }

  template <class F>
  void Act(const std::string& what, F&& action) {
    Note(what);
    action();
    ScanChanged();
  }

  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    std::string trail;
    for (const std::string& t : trail_) trail += "\n    " + t;
    ADD_FAILURE() << "scenario " << scenario_ << ": " << what << "\n  after:" << trail;
  }

  static std::string Shown(const std::string& text) {
    std::string s = text.size() > 60 ? text.substr(0, 60) + "..." : text;
    for (char& c : s) {
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    }
    return "\"" + s + "\"";
  }

  // Puts the box in reach the way a user would: pause for the body editor (in "num"
  // mode, where its boxes take typing), tick the check box that shows its frame.
  bool Reach(Control& box) {
    auto& f = sim_->kvora;
    if (box.Name() == "TXTp") {
      if (f.Ti.Enabled() && Reachable(f.Command5)) Act("pause", [&] { sim_->Click(f.Command5); });
      if (!Reachable(box) && Reachable(f.Command5)) {
        // A run that has ended or paused without the editor: resume, then pause.
        Act("pause (resume)", [&] { sim_->Click(f.Command5); });
        if (Reachable(f.Command5)) Act("pause", [&] { sim_->Click(f.Command5); });
      }
      if (box.Locked() && Reachable(f.Opadd(0))) Act("num mode", [&] { sim_->Click(f.Opadd(0)); });
    } else if (box.Container() == &f.FrameGD) {
      // The step shows the frame while "Gravity Delay Details" is ticked: a stopped run
      // is resumed (or, when it cannot step, loaded again) for one step.
      for (int attempt = 0; attempt < 3 && !Reachable(box); ++attempt) {
        if (f.ChDist.Value() == 0 && Reachable(f.ChDist)) Act("details on", [&] { sim_->Click(f.ChDist); });
        if (!f.Ti.Enabled()) {
          if (attempt < 2 && Reachable(f.Command5)) {
            Act("resume", [&] { sim_->Click(f.Command5); });
          } else {
            Act("load scenario " + std::to_string(scenario_), [&] { sim_->Click(f.CDp(scenario_)); });
          }
        }
        Steps(1);
      }
    } else if (box.Container() == &f.Frame4 && !Reachable(box)) {
      if (f.Chdetails.Value() == 0 && Reachable(f.Chdetails)) Act("more on", [&] { sim_->Click(f.Chdetails); });
    }
    return Reachable(box) && !box.Locked();
  }

  void TypeAndLeave(Control& box, const std::string& text) {
    const std::string name = box.Name() + (box.Index() >= 0 ? "(" + std::to_string(box.Index()) + ")" : "");
    if (!Reach(box)) {
      ++tally_.unreachable;
      return;
    }
    typed_[&box] = text;  // the box shows what the user typed until the program rewrites it
    Act("type " + Shown(text) + " into " + name, [&] { sim_->Type(box, text); });
    ++tally_.typed[name];
    // Now and then the run steps on while the box still holds the raw text, as when
    // the user takes a while before clicking elsewhere.
    if (dice_.Percent(30)) Steps(1 + static_cast<int>(dice_.Below(50)));
    // Leaving the box runs its LostFocus; the focus goes to some other control.
    std::vector<Control*> others;
    for (Control* c : clickables_) {
      if (c != &box && Reachable(*c)) others.push_back(c);
    }
    if (!others.empty()) {
      Control& other = *dice_.Pick(others);
      Act("leave " + name + " for " + other.Name(), [&] { sim_->Focus(other); });
    }
  }

  // Clicks, scrolls and double-clicks on whatever can be reached, now and then a
  // scenario button.
  void Fiddle(uint32_t times) {
    auto& f = sim_->kvora;
    for (uint32_t i = 0; i < times && !failed_; ++i) {
      const uint32_t what = dice_.Below(100);
      if (what < 4) {
        const int k = dice_.Percent(50) ? scenario_ : 1 + static_cast<int>(dice_.Below(scenarios::ScenarioCount()));
        Act("load scenario " + std::to_string(k), [&] { sim_->Click(f.CDp(k)); });
        ++tally_.reloads;
      } else if (what < 14) {
        std::vector<Control*> shown;
        for (Control* c : bars_) {
          if (Reachable(*c)) shown.push_back(c);
        }
        if (shown.empty()) continue;
        Control& bar = *dice_.Pick(shown);
        const int span = bar.Max() - bar.Min();
        const int value = bar.Min() + static_cast<int>(dice_.Below(static_cast<uint32_t>(std::abs(span)) + 3)) - 1;
        Act("scroll " + bar.Name() + " to " + std::to_string(value), [&] { sim_->Scroll(bar, value); });
        ++tally_.scrolls;
      } else if (what < 20) {
        std::vector<Control*> shown;
        for (Control* c : doubleClickable_) {
          if (Reachable(*c)) shown.push_back(c);
        }
        if (shown.empty()) continue;
        Control& box = *dice_.Pick(shown);
        Act("double-click " + box.Name(), [&] { sim_->DblClick(box); });
        ++tally_.doubleClicks;
      } else {
        std::vector<Control*> shown;
        for (Control* c : clickables_) {
          if (Reachable(*c)) shown.push_back(c);
        }
        if (shown.empty()) continue;
        Control& c = *dice_.Pick(shown);
        const std::string name = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
        Act("click " + name, [&] { sim_->Click(c); });
        ++tally_.clicks;
      }
    }
  }

  // Steps of the running scenario, with the blink and idle timers in between now and
  // then, as the real timers would interleave them.
  void Steps(int n) {
    auto& f = sim_->kvora;
    for (int i = 0; i < n && !failed_; ++i) {
      const bool running = f.Ti.Enabled();
      if (!running) return;
      Note("step");
      sim_->Tick(f.Ti);
      ++tally_.steps;
      if (i % 37 == 0) {
        sim_->Tick(f.TiF);
        sim_->Tick(f.Tr);
      }
      ScanChanged();
      CheckRun(running);
    }
  }

  // A run that is still stepping works on ordinary numbers; one that stopped by itself
  // paused (the editor is open) or says why it ended.
  void CheckRun(bool wasRunning) {
    const auto& m = sim_->state;
    auto& f = sim_->kvora;
    if (f.Ti.Enabled()) {
      for (int b = 1; b <= 2; ++b) {
        if (!Finite(m.PosX[b]) || !Finite(m.PosY[b]) || !Finite(m.VelX[b]) || !Finite(m.VelY[b])) {
          Fail("the run steps on with body " + std::to_string(b) + " at a non-number");
          return;
        }
      }
      if (!Finite(m.PairDist) || !Finite(m.ElapsedSecs) || !Finite(m.ElapsedDays) || !Finite(m.MoveErr[1]) ||
          !Finite(m.MoveErr[2])) {
        Fail("the run steps on with a non-number in its statistics");
      }
      return;
    }
    if (!wasRunning) return;
    ++tally_.stoppedRuns;
    const bool paused = f.TXTp(4).Visible();  // the editor opens on a pause, seen or not
    const std::string& said = f.LaChirp(1).Caption();
    const bool ended = said.find("Scenario Ends.") != std::string::npos;
    if (!paused && !ended) Fail("the run stopped without a word: LaChirp(1) says " + Shown(said));
    ++tally_.stops[paused ? "paused" : said];
  }

  bool HoldsUserText(const Control& c) const {
    const auto it = typed_.find(&c);
    return it != typed_.end() && c.Text() == it->second;
  }

  void Check(const Control& c) {
    const std::string name = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    if (ShowsNonNumber(c.Caption())) Fail(name + " caption shows " + Shown(c.Caption()));
    if (!HoldsUserText(c) && ShowsNonNumber(c.Text())) Fail(name + " text shows " + Shown(c.Text()));
    if (ShowsNonNumber(c.ToolTipText())) Fail(name + " tooltip shows " + Shown(c.ToolTipText()));
  }

  void ScanChanged() {
    for (Control* c : sim_->kvora.TakeChanged()) Check(*c);
    for (; boxesSeen_ < host_.boxes.size(); ++boxesSeen_) {
      const auto& box = host_.boxes[boxesSeen_];
      if (ShowsNonNumber(box.text) || ShowsNonNumber(box.title)) Fail("a message box shows " + Shown(box.text));
    }
  }

  void ScanAll(const std::string& when) {
    for (const Control& c : sim_->kvora.Controls()) Check(c);
    sim_->kvora.TakeChanged();
    if (failed_) ADD_FAILURE() << "in " << when;
  }

  // The log holds only what the program wrote, so no non-number may stand in it.
  void CheckDriftLog() {
    if (ShowsNonNumber(testing_support::FileText(sim_->state.DriftFile))) Fail("the drift log shows a non-number");
  }

  int scenario_;
  Dice dice_;
  testing_support::FakeHost host_;
  std::unique_ptr<sim::Simulator> sim_;
  std::vector<Control*> boxes_, clickables_, bars_, doubleClickable_;
  const std::vector<std::string> hostile_ = HostileTexts();
  std::map<const Control*, std::string> typed_;
  std::deque<std::string> trail_;
  std::size_t boxesSeen_ = 0;
  bool failed_ = false;
  Tally tally_;
};

TEST(FuzzWords, TellNonNumbersFromWords) {
  for (const char* bad : {"nan", "-nan", "NaN", "inf", "-Inf", "1.#INF", "1.#IND", "Infinity km", "x nan(ind)"})
    EXPECT_TRUE(ShowsNonNumber(bad)) << bad;
  for (const char* fine : {"Information regarding gravity delay may appear here.",
                           "Gravity Delay - infinite - div by zero ERROR", "0.00000000", "Planet Type", ""})
    EXPECT_FALSE(ShowsNonNumber(fine)) << fine;
}

class Fuzz : public ::testing::TestWithParam<int> {};

TEST_P(Fuzz, HostileTypingAndClicksNeverBreakARun) {
  const int k = GetParam();
  const Budget budget = TheBudget();
  Fuzzer fuzzer(k, BaseSeed() + static_cast<uint32_t>(k));
  fuzzer.Run(budget);

  const Tally& t = fuzzer.tally();
  int typed = 0;
  for (const auto& [box, n] : t.typed) typed += n;
  std::cout << "scenario " << k << ": " << typed << " texts typed (" << t.unreachable << " boxes out of reach), "
            << t.clicks << " clicks, " << t.scrolls << " scrolls, " << t.doubleClicks << " double-clicks, " << t.reloads
            << " reloads, " << t.steps << " steps, " << t.stoppedRuns << " stops" << std::endl;
  for (const auto& [why, n] : t.stops) std::cout << "  " << n << " x " << why << std::endl;
  // Every box was reached at least once, or the test would not be testing it.
  if (budget.rounds >= 11 && !fuzzer.failed()) {
    for (const char* box : {"TXt", "TXender", "TXGspeed", "TXswitch", "Text3", "Text6", "TXTp(0)", "TXTp(1)", "TXTp(2)",
                            "TXTp(3)", "TXTp(4)"})
      EXPECT_GT(t.typed.count(box) ? t.typed.at(box) : 0, 0) << box;
  }
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, Fuzz, ::testing::Range(1, scenarios::ScenarioCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scenario" + std::to_string(info.param);
                         });

}  // namespace
