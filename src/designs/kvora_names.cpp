#include "designs/kvora_names.h"

#include <cmath>

namespace designs {

namespace {

// The Special Relativity indicator's colours (the step sets them), in the words of its
// tooltip: "RED = no special relativity detectable. GREEN=special relativity in
// operation. ORANGE= trace relativity possible."
std::string RelativityWords(const forms::Control& indicator) {
  switch (indicator.BackColor()) {
    case 0x800000:  // the design's
    case 0x800020: return "red, none detectable";
    case 0xFF8000: return "orange, trace possible";
    case 0x008000: return "green, in operation";
    default: return "";
  }
}

// The quarter-orbit bar grows by this many twips for each quarter of the orbit the pair
// has reached (the step sizes it).
constexpr double kQuarterBarStep = 50;

std::string QuarterWords(const forms::Control& bar) {
  const long quarter = std::lround(bar.Height() / kQuarterBarStep);
  return quarter >= 1 && quarter <= 4 ? "quarter " + std::to_string(quarter) + " of 4" : "";
}

// Rows in the order of the design's panels. Controls the design never shows (the spare
// settings, the hidden physics options) are left out: no one reads them.
// clang-format off
constexpr NameSource kKvoraNames[] = {
    // ---- Top left ----
    {.control = "Command1", .words = "Exit"},
    {.control = "CDrepair", .words = "Redraw orbit line"},

    // ---- Body editor strip ----
    {.control = "TXTOden", .caption = "La", .captionIndex = 0},
    {.control = "Qui", .caption = "La", .captionIndex = 0},
    {.control = "TXTp", .index = 4, .caption = "Label6", .captionIndex = 4},
    {.control = "TXTp", .index = 0, .caption = "Label6", .captionIndex = 1},
    {.control = "Hsp", .index = 0, .caption = "Label6", .captionIndex = 1},
    {.control = "TXTp", .index = 1, .caption = "Label6", .captionIndex = 0},
    {.control = "Hsp", .index = 1, .caption = "Label6", .captionIndex = 0},
    {.control = "TXTp", .index = 2, .caption = "Label6", .captionIndex = 3},
    {.control = "TXTp", .index = 3, .caption = "Label6", .captionIndex = 2},

    // ---- "Orbit Data" ----
    {.control = "LaQuart", .words = "Orbit quarter", .state = QuarterWords},
    {.control = "TXlaps", .caption = "Lablap"},
    {.control = "TXiterations", .caption = "Label5", .captionIndex = 1},
    {.control = "TXcalorb", .caption = "Label5", .captionIndex = 9},
    {.control = "TXapart", .caption = "Label5", .captionIndex = 20},
    {.control = "TXmax", .caption = "Label5", .captionIndex = 18},
    {.control = "TXmin", .caption = "Label5", .captionIndex = 19},
    {.control = "TxTmax", .caption = "Label5", .captionIndex = 17},
    {.control = "TxTmin", .caption = "Label5", .captionIndex = 21},
    {.control = "TXdif", .caption = "Label5", .captionIndex = 10},
    {.control = "TXperOdif", .caption = "Label5", .captionIndex = 16, .words = "this orbit"},
    {.control = "TXperdif", .caption = "Label5", .captionIndex = 16, .words = "whole scenario"},

    // ---- "Time Scale", and the limit box over it ----
    {.control = "TXtimErr", .index = 1, .caption = "Label8", .captionIndex = 4, .words = "body 1"},
    {.control = "TxMerr", .index = 1, .caption = "Label8", .captionIndex = 6, .words = "body 1"},
    {.control = "TXtimErr", .index = 2, .caption = "Label8", .captionIndex = 5, .words = "body 2"},
    {.control = "TxMerr", .index = 2, .caption = "Label8", .captionIndex = 7, .words = "body 2"},
    // Beside the check box that says whether the limit holds.
    {.control = "TXender", .caption = "Chender", .words = "limit"},

    // ---- "Elapsed Time" ----
    {.control = "TXt", .caption = "Label4", .captionIndex = 1},
    {.control = "Optim", .index = 0, .words = "Own rate"},
    {.control = "Optim", .index = 1, .words = "Slowest"},
    {.control = "Optim", .index = 2, .words = "Medium"},
    {.control = "Optim", .index = 3, .words = "Fastest"},
    // Whole seconds, then the fraction.
    {.control = "LaTT", .rest = "LaTime"},
    // Their caption "Option1" never shows: the buttons are as wide as their circle.
    {.control = "OpAnnual", .index = 0, .words = "Last orbit"},
    {.control = "OpAnnual", .index = 1, .words = "Average year"},
    {.control = "OpAnnual", .index = 2, .words = "First half orbit"},
    {.control = "TXdayFreq", .caption = "LaQd"},
    {.control = "TXyearFreq", .caption = "LaQy"},

    // ---- Physics options ----
    {.control = "FraSpin", .caption = "Label3"},
    {.control = "CDsr", .caption = "Cosmos", .captionIndex = 1, .words = "indicator", .state = RelativityWords},
    {.control = "TXdelay", .words = "Gravity delay in seconds"},

    // ---- "Gravity Delay" ----
    {.control = "TXerr", .words = "Temporal delay error %"},
    {.control = "TXswitch", .words = "Switch to spatial above %"},
    {.control = "TXitd", .caption = "Label8", .captionIndex = 3},
    {.control = "TXgd", .index = 1, .caption = "Label8", .captionIndex = 1},
    {.control = "TXgd", .index = 2, .caption = "Label8", .captionIndex = 2},
    {.control = "TXGspeed", .caption = "Label9"},
    {.control = "HSgrav", .caption = "Label9"},
    {.control = "TXbuf", .words = "Delay buffer"},

    // ---- "Body Data" ----
    {.control = "TXvolight", .index = 1, .caption = "Label5", .captionIndex = 0, .words = "body 1"},
    {.control = "TXvolight", .index = 2, .caption = "Label5", .captionIndex = 0, .words = "body 2"},
    {.control = "TXmass", .index = 1, .caption = "Label5", .captionIndex = 5, .words = "body 1"},
    {.control = "TXmass", .index = 2, .caption = "Label5", .captionIndex = 5, .words = "body 2"},
    {.control = "TXrad", .index = 1, .caption = "La", .captionIndex = 1, .words = "body 1"},
    {.control = "TXrad", .index = 2, .caption = "La", .captionIndex = 1, .words = "body 2"},
    {.control = "TXspin", .index = 1, .caption = "Label5", .captionIndex = 6, .words = "body 1"},
    {.control = "TXspin", .index = 2, .caption = "Label5", .captionIndex = 6, .words = "body 2"},
    {.control = "TXspinC", .index = 1, .caption = "Label5", .captionIndex = 2, .words = "body 1"},
    {.control = "TXspinC", .index = 2, .caption = "Label5", .captionIndex = 2, .words = "body 2"},
    {.control = "TXspinT", .index = 1, .caption = "Label5", .captionIndex = 13, .words = "body 1"},
    {.control = "TXspinT", .index = 2, .caption = "Label5", .captionIndex = 13, .words = "body 2"},

    // ---- The details frame: the caption at its top names it ----
    {.control = "Frame4", .caption = "La", .captionIndex = 3},
    {.control = "Text3", .words = "Horizon points"},
    {.control = "Text6", .words = "Depth points"},
    {.control = "TXw", .index = 2, .words = "Bodies with gravity"},
};
// clang-format on

constexpr SpokenLabel kSpoken[] = {
    {.control = "LaChirp", .index = 0, .saidOnClickOf = "CDp"},
    {.control = "LaChirp", .index = 1, .statusLine = true},
    {.control = "LabTab", .lead = "Body editor open."},
};

}  // namespace

std::span<const NameSource> KvoraNameSources() { return kKvoraNames; }

std::span<const SpokenLabel> KvoraSpokenLabels() { return kSpoken; }

}  // namespace designs
