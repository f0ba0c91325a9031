#include "designs/kvora_names.h"

namespace designs {

namespace {

// Rows in the order of the design's panels. Controls the design never shows (the spare
// settings, the hidden physics options) are left out: no one reads them.
// clang-format off
constexpr NameSource kKvoraNames[] = {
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
    {.control = "LaQuart"},
    {.control = "TXlaps", .caption = "Lablap"},
    {.control = "TXiterations", .caption = "Label5", .captionIndex = 1},
    {.control = "TXcalorb", .caption = "Label5", .captionIndex = 9},
    {.control = "TXapart", .caption = "Label5", .captionIndex = 20},
    {.control = "TXmax", .caption = "Label5", .captionIndex = 18},
    {.control = "TXmin", .caption = "Label5", .captionIndex = 19},
    {.control = "TxTmax", .caption = "Label5", .captionIndex = 17},
    {.control = "TxTmin", .caption = "Label5", .captionIndex = 21},
    {.control = "TXdif", .caption = "Label5", .captionIndex = 10},
    {.control = "TXperOdif", .caption = "Label5", .captionIndex = 16, .after = "this orbit"},
    {.control = "TXperdif", .caption = "Label5", .captionIndex = 16, .after = "whole scenario"},

    // ---- "Time Scale", and the limit box over it ----
    {.control = "TXtimErr", .index = 1, .caption = "Label8", .captionIndex = 4, .after = "body 1"},
    {.control = "TxMerr", .index = 1, .caption = "Label8", .captionIndex = 6, .after = "body 1"},
    {.control = "TXtimErr", .index = 2, .caption = "Label8", .captionIndex = 5, .after = "body 2"},
    {.control = "TxMerr", .index = 2, .caption = "Label8", .captionIndex = 7, .after = "body 2"},
    {.control = "TXender", .caption = "Chender"},

    // ---- "Elapsed Time" ----
    {.control = "TXt", .caption = "Label4", .captionIndex = 1},
    {.control = "Optim", .index = 0},
    {.control = "Optim", .index = 1},
    {.control = "Optim", .index = 2},
    {.control = "Optim", .index = 3},
    // Their caption "Option1" never shows: the buttons are as wide as their circle.
    {.control = "OpAnnual", .index = 0},
    {.control = "OpAnnual", .index = 1},
    {.control = "OpAnnual", .index = 2},
    {.control = "TXdayFreq", .caption = "LaQd"},
    {.control = "TXyearFreq", .caption = "LaQy"},

    // ---- Physics options ----
    {.control = "CDsr", .caption = "Cosmos", .captionIndex = 1, .after = "indicator"},
    {.control = "TXdelay"},

    // ---- "Gravity Delay" ----
    {.control = "TXerr"},
    {.control = "TXswitch"},
    {.control = "TXitd", .caption = "Label8", .captionIndex = 3},
    {.control = "TXgd", .index = 1, .caption = "Label8", .captionIndex = 1},
    {.control = "TXgd", .index = 2, .caption = "Label8", .captionIndex = 2},
    {.control = "TXGspeed", .caption = "Label9"},
    {.control = "HSgrav", .caption = "Label9"},
    {.control = "TXbuf"},

    // ---- "Body Data" ----
    {.control = "TXvolight", .index = 1, .caption = "Label5", .captionIndex = 0, .after = "body 1"},
    {.control = "TXvolight", .index = 2, .caption = "Label5", .captionIndex = 0, .after = "body 2"},
    {.control = "TXmass", .index = 1, .caption = "Label5", .captionIndex = 5, .after = "body 1"},
    {.control = "TXmass", .index = 2, .caption = "Label5", .captionIndex = 5, .after = "body 2"},
    {.control = "TXrad", .index = 1, .caption = "La", .captionIndex = 1, .after = "body 1"},
    {.control = "TXrad", .index = 2, .caption = "La", .captionIndex = 1, .after = "body 2"},
    {.control = "TXspin", .index = 1, .caption = "Label5", .captionIndex = 6, .after = "body 1"},
    {.control = "TXspin", .index = 2, .caption = "Label5", .captionIndex = 6, .after = "body 2"},
    {.control = "TXspinC", .index = 1, .caption = "Label5", .captionIndex = 2, .after = "body 1"},
    {.control = "TXspinC", .index = 2, .caption = "Label5", .captionIndex = 2, .after = "body 2"},
    {.control = "TXspinT", .index = 1, .caption = "Label5", .captionIndex = 13, .after = "body 1"},
    {.control = "TXspinT", .index = 2, .caption = "Label5", .captionIndex = 13, .after = "body 2"},

    // ---- The details frame: the caption names the points box, the depth box its tip ----
    {.control = "Text3", .caption = "La", .captionIndex = 3},
    {.control = "Text6"},
    {.control = "TXw", .index = 2},
};
// clang-format on

}  // namespace

std::span<const NameSource> KvoraNameSources() { return kKvoraNames; }

std::string OpeningWords(const std::string& tip) {
  std::string words = tip.substr(0, tip.find(". "));
  while (!words.empty() && (words.back() == '.' || words.back() == ' ')) words.pop_back();
  return words;
}

}  // namespace designs
