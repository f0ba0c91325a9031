// The number-to-text rules take a quick exact route for most values and the library
// conversion for the rest. Both must give the C library's "%.15G" and "%.*f" texts
// digit for digit; these tests hold them against snprintf over many kinds of values:
// random bit patterns of every magnitude, short decimals, exact ties, the neighbours
// of powers of ten and values that round up to the next power.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "forms/numbers.h"

namespace forms {
namespace {

std::string PrintfGeneral15(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", v);
  return buffer;
}

// Masked with a mask of one integer place and `decimals` places: "%.*f", except that
// a value rounding to zero shows no sign.
std::string PrintfFixed(double v, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string text = buffer;
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FixedMask(int decimals) { return decimals == 0 ? "0" : "0." + std::string(decimals, '0'); }

// Values of many shapes, the same on every run.
std::vector<double> Samples() {
  std::mt19937_64 random(20240611);
  std::vector<double> values;
  auto add = [&](double v) {
    if (std::isfinite(v) && v != 0) {
      values.push_back(v);
      values.push_back(-v);
    }
  };
  // Any bit pattern: every magnitude from subnormals to the largest double.
  for (int i = 0; i < 20000; ++i) add(std::bit_cast<double>(random() & 0x7FFFFFFFFFFFFFFFu));
  // Magnitudes a read-out meets, with full binary noise.
  std::uniform_real_distribution<double> unit(1, 10);
  for (int i = 0; i < 40000; ++i) add(unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
  // Short decimals and whole numbers, as typed into boxes and counted by the step.
  for (int i = 0; i < 20000; ++i) {
    const double digits = static_cast<double>(random() % 100000000);
    add(digits / std::pow(10.0, static_cast<int>(random() % 12)));
    add(digits);
  }
  // Exact binary ties at many decimal places: halves, quarters, eighths ...
  for (int i = 0; i < 20000; ++i) add(static_cast<double>(random() % 2000001) / std::ldexp(1.0, random() % 30));
  // Around each power of ten and just below the point where 15 digits round up.
  for (int p = -30; p <= 30; ++p) {
    const double power = std::pow(10.0, p);
    double v = power;
    for (int step = 0; step < 5; ++step) v = std::nextafter(v, 0.0);
    for (int step = 0; step < 10; ++step, v = std::nextafter(v, 1e300)) add(v);
    add(9.99999999999999 * power);
    add(9.999999999999995 * power);
    add(9.9999999999999949 * power);
    add(9.999999999999996 * power);
    add(0.5 * power);
  }
  // Whole numbers near 2^53, 2^63 and 10^15 where the digits run out.
  for (double base : {9007199254740992.0, 9223372036854775808.0, 1e15, 999999999999999.0}) {
    double v = base;
    for (int step = 0; step < 5; ++step) v = std::nextafter(v, 0.0);
    for (int step = 0; step < 10; ++step, v = std::nextafter(v, 1e300)) add(v);
  }
  return values;
}

TEST(NumberTextAgreement, FifteenDigitTextIsThePrintfText) {
  int mismatches = 0;
  for (double v : Samples()) {
    const std::string expected = PrintfGeneral15(v);
    const std::string text = NumText(v);
    if (text != expected && ++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " (" << expected << "): got " << text;
    }
    EXPECT_EQ(NumTextBlankLed(v), (v < 0 ? "" : " ") + expected);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(NumberTextAgreement, MaskedDigitsAreThePrintfFixedDigits) {
  const std::vector<double> values = Samples();
  for (int decimals : {0, 1, 2, 3, 5, 8, 9, 13, 14, 18, 22, 23, 30}) {
    const std::string mask = FixedMask(decimals);
    int mismatches = 0;
    for (double v : values) {
      // Beyond 1E+30 the digits only lengthen the run without reaching new cases.
      if (std::fabs(v) > 1e30) continue;
      const std::string expected = PrintfFixed(v, decimals);
      const std::string text = Masked(v, mask);
      if (text != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " with " << decimals << " decimals (" << expected
                      << "): got " << text;
      }
    }
    EXPECT_EQ(mismatches, 0) << decimals << " decimals";
  }
}

TEST(NumberTextAgreement, TwoStagesWithoutTextGiveTheTwoStageText) {
  const std::vector<double> values = Samples();
  for (const char* mask : {"0.00000000000000", "0.0000000000000", "0.000000000000000000", "0000.000", "0"}) {
    int mismatches = 0;
    for (double v : values) {
      const std::string expected = MaskedText(NumTextBlankLed(v), mask);
      const std::string text = MaskedFifteenDigits(v, mask);
      if (text != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " with mask " << mask << " (" << expected
                      << "): got " << text;
      }
    }
    EXPECT_EQ(mismatches, 0) << mask;
  }
  const double kInf = std::numeric_limits<double>::infinity();
  for (double v : {0.0, -0.0, kInf, -kInf, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(MaskedFifteenDigits(v, "0.00"), "0.00") << v;
  }
}

}  // namespace
}  // namespace forms
