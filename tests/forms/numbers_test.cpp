/*
 * Checks the number rules against fixed tables: doubles written as text with 15 significant
 * digits, doubles filled into masks of '0' placeholders, text read back tolerantly or strictly,
 * and doubles rounded to integers. Each test is a table of value and expected text or value,
 * looped with the failing row named in the message. The last group chains several rules, reading a
 * box with Val and rewriting it with NumText, or flooring with IntPart before masking, as a
 * read-out does. Every expectation is exact text or exact equality, so a change in rounding
 * anywhere shows here.
 */
#include "forms/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "sim/long_values.h"

namespace forms {
namespace {

// Used to check that non-finite values come out as zero text or as no integer at all.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Table row types: a value and the exact text it must give, with a mask for the mask rules.
struct TextCase {
  double value;
  const char* expected;
};

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

// The same rows feed Val and ValChecked, so each text here must read to a finite double.
struct ReadCase {
  const char* text;
  double expected;
};

// ---------------------------------------------------------------- number to text

TEST(NumText, FifteenSignificantDigitsInTheShortestForm) {
  // 123456789012345678 has 18 integer digits, too many for 15, so it takes exponent form rounded
  // to 15 digits: 1.23456789012345|678 rounds up to ...346. 0.1 + 0.2 is stored as
  // 0.30000000000000004, whose 15-digit text is 0.300000000000000, trimmed to 0.3.
  const TextCase cases[] = {
      {5, "5"},
      {-5, "-5"},
      {69820000, "69820000"},
      {5360000000, "5360000000"},
      {384400.7, "384400.7"},
      {8548, "8548"},
      {4.5, "4.5"},
      {0.5, "0.5"},  // values below 1 keep their leading zero
      {-0.25, "-0.25"},
      {0.0009555, "0.0009555"},
      {0.1 + 0.2, "0.3"},  // binary noise beyond 15 digits is not shown
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789012345678.0, "1.23456789012346E+17"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumText(c.value), c.expected) << "value " << c.value;
  }
}

// The form follows the decimal exponent after rounding to 15 digits: from -4 to 14 the text is
// plain, otherwise exponent form with at least two exponent digits. 999999999999999.9 rounds to
// 1.00000000000000E+15, exponent 15, so it switches.
TEST(NumText, ExponentFormBelowOneTenThousandthAndFromTenToTheFifteenth) {
  const TextCase cases[] = {
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-0.00001, "-1E-05"},
      {1.66E-07, "1.66E-07"},
      {1E-27, "1E-27"},
      {1E+14, "100000000000000"},
      {999999999999999, "999999999999999"},
      {1E+15, "1E+15"},
      {999999999999999.9, "1E+15"},  // rounds up to 16 digits: exponent form
      {1E+100, "1E+100"},
      {-1.5E-300, "-1.5E-300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumText(c.value), c.expected) << "value " << c.value;
  }
}

// Zero of either sign, infinities and NaN all give the same unsigned "0".
TEST(NumText, NegativeZeroAndNonFiniteValuesAreWrittenAsZero) {
  EXPECT_EQ(NumText(0.0), "0");
  EXPECT_EQ(NumText(-0.0), "0");
  EXPECT_EQ(NumText(kInf), "0");
  EXPECT_EQ(NumText(-kInf), "0");
  EXPECT_EQ(NumText(kNaN), "0");
}

// Every text here has at most 15 significant digits, and such a decimal survives a round trip
// through a double, so reading the text back must give the identical value.
TEST(NumText, MassTextsReadBackAsTheSameValue) {
  // Scenario masses pass through their text: it must be the text written and read
  // back as exactly the same double.
  const TextCase cases[] = {
      {1.66E-07, "1.66E-07"},
      {3.003344E-06, "3.003344E-06"},
      {3.67511E-08, "3.67511E-08"},
      {3.0402E-06, "3.0402E-06"},
      {0.0009555, "0.0009555"},
      {3.228483E-07, "3.228483E-07"},
      {2.44656776E-06, "2.44656776E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumText(c.value), c.expected);
    EXPECT_EQ(TextToDouble(NumText(c.value)), c.value) << c.expected;
  }
}

// The blank takes the place a minus would, so a value and its negation give texts of one width.
// Negative zero and NaN write as "0" and so get the blank too.
TEST(NumTextBlankLed, OneBlankBeforeANumberThatIsNotNegative) {
  const TextCase cases[] = {
      {5, " 5"},
      {-5, "-5"},
      {0, " 0"},
      {-0.0, " 0"},
      {kNaN, " 0"},
      {69820000, " 69820000"},
      {384400.7, " 384400.7"},
      {384, " 384"},
      {123, " 123"},
      {4.5, " 4.5"},
      {-1E-05, "-1E-05"},
      {4E-19, " 4E-19"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumTextBlankLed(c.value), c.expected) << "value " << c.value;
  }
}

TEST(NumTextBlankLed, StartDistanceOfTheFirstScenarioHidesItsBinaryNoise) {
  // 6451.2 - 8908.8 is not exactly -2457.6; its 15-digit text is.
  const double dx = 6451.2 - 8908.8;
  // Squaring and the power of 0.5 carry the subtraction's noise, about 2457.6000000000004; only
  // the 15-digit text rounds it away.
  const double startDist = std::pow(dx * dx + 0.0 * 0.0, 0.5);
  EXPECT_NE(startDist, 2457.6);
  EXPECT_EQ(NumTextBlankLed(startDist), " 2457.6");
}

// ---------------------------------------------------------------- masks

TEST(Masked, EveryMaskOfTheProgramGivesItsReadOut) {
  // Zeros before the point give the least integer width, padded with leading zeros and widened
  // when the value needs more (384400 under "0000"). Zeros after the point give the exact decimal
  // count. Leading spaces in a mask are kept. 6E-19 at 18 places is 0.6 of the last place, so it
  // rounds to 1; 4E-19 rounds to 0.
  const MaskCase cases[] = {
      // clock
      {86400.0 / 86400.0, "0.00000000", "1.00000000"},
      {86400.0 / 31558118.4, "0.00000000", "0.00273781"},
      {4500, "00000", "04500"},
      {500, "00000", "00500"},
      {99999, "00000", "99999"},
      {15.0 / 100000, "0.00000", "0.00015"},
      {1500000.0 / 100000, "0.00000", "15.00000"},
      {2.94 * 3.5, "0.00", "10.29"},
      {0, "0.00", "0.00"},
      // distances
      {500, "0000", "0500"},
      {384400, "0000", "384400"},
      {99999, "0000", "99999"},
      {5, "0000.000", "0005.000"},
      {123456.7891, "0000.000", "123456.789"},
      {0, "0000.000", "0000.000"},
      {0, "00.000", "00.000"},
      // gravity delay
      {384400 / 299792.458, "0.000000", "1.282220"},
      {0.011, "00.0", "00.0"},
      {1169.845, "00.0", "1169.8"},
      // drift log: km and drift masks
      {147098290.5, "  00000000000000.00000000000000", "  00000147098290.50000000000000"},
      {152098232.25, "  00000000000000.00000000000000", "  00000152098232.25000000000000"},
      {0, "  00000000000000.00000000000000", "  00000000000000.00000000000000"},
      {-123.45, "00000000000000.00000000000000", "-00000000000123.45000000000000"},
      {0, "00000000000000.00000000000000", "00000000000000.00000000000000"},
      {0.5, "00000000000000.00000000000000", "00000000000000.50000000000000"},
      // speeds, masses, spins and movement errors
      {1.66E-07, "0.00000000000000", "0.00000016600000"},
      {1.0 / 3.0, "0.00000000000000", "0.33333333333333"},
      {1.0 / 3.0, "0.0000000000000", "0.3333333333333"},
      {2.0 / 3.0, "0.0000000000000", "0.6666666666667"},
      {1.5, "000.000000000", "001.500000000"},
      {123.456, "000.000000000", "123.456000000"},
      {1.5, "000.00000000000000", "001.50000000000000"},
      // report of the speed limit
      {4E-19, "0.000000000000000000", "0.000000000000000000"},
      {6E-19, "0.000000000000000000", "0.000000000000000001"},
      // other masks
      {0, "0.0", "0.0"},
      {7, "000", "007"},
      {1234, "000", "1234"},
      {33333, "0000000", "0033333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Masked(c.value, c.mask), c.expected) << "value " << c.value << " mask \"" << c.mask << "\"";
  }
}

TEST(Masked, PercentDifferenceOfTheRunShowsThreeDecimals) {
  const double totalMin = 147098290.5;
  const double totalMax = 152098232.25;
  // 147098290.5 * 100000 / 152098232.25 is about 96712.64; IntPart gives 96712, divided by 1000 is
  // 96.712, and 100 minus that is 3.288 plus binary noise.
  const double perDif = 100 - IntPart(totalMin * 100000 / totalMax) / 1000;
  EXPECT_NE(perDif, 3.288);                       // the subtraction leaves binary noise ...
  EXPECT_EQ(Masked(perDif, "00.000"), "03.288");  // ... that the mask rounds away
}

TEST(Masked, RoundsTheExactBinaryValueWithTiesToEven) {
  // Rounding works on the stored binary value, not its short decimal text. Only values exact in
  // binary, such as 0.125 and 2.5, are true ties, going to the even digit; 0.35 and 1.005 are
  // stored just below their ties and round down. 99.96 rounds to 100.0 and gains a third integer
  // digit.
  const MaskCase cases[] = {
      {0.125, "0.00", "0.12"},                                                 // exact tie: to even
      {0.375, "0.00", "0.38"},                                                 // exact tie: to even
      {0.25, "0.0", "0.2"},    {2.25, "0.0", "2.2"},    {0.35, "0.0", "0.3"},  // 0.35 is stored just below the tie
      {2.35, "0.0", "2.4"},                                                    // 2.35 is stored just above the tie
      {0.015, "0.00", "0.01"}, {1.005, "0.00", "1.00"}, {2.5, "0", "2"},          {3.5, "0", "4"},
      {0.4, "0", "0"},         {12345.6, "0", "12346"}, {99.96, "00.0", "100.0"},  // rounding adds an integer digit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Masked(c.value, c.mask), c.expected) << "value " << c.value << " mask \"" << c.mask << "\"";
  }
}

TEST(Masked, ManyDecimalsShowTheBinaryDigitsPastTheFifteenth) {
  // Past 15 digits the exact binary expansion shows: 0.1 is stored as 0.1000000000000000055...,
  // which rounds at 18 places to ...006.
  EXPECT_EQ(Masked(0.1, "0.000000000000000000"), "0.100000000000000006");
  EXPECT_EQ(Masked(1.0 / 3.0, "0.000000000000000000"), "0.333333333333333315");
  EXPECT_EQ(Masked(100.1, "000.00000000000000"), "100.09999999999999");
  EXPECT_EQ(Masked(0.98765432109876543, "0.000000000000000000"), "0.987654321098765386");
}

TEST(Masked, NegativeValuesAreLedByMinusUnlessAllDigitsShownAreZero) {
  // The sign follows the rounded digits: -0.001 at two places shows 0.00 with no minus, while
  // -0.006 rounds to -0.01 and keeps it. With leading spaces in the mask the minus goes before the
  // spaces.
  const MaskCase cases[] = {
      {-1.5, "0.00", "-1.50"},
      {-0.006, "0.00", "-0.01"},
      {-0.001, "0.00", "0.00"},
      {-0.0, "00.000", "00.000"},
      {-4E-19, "0.000000000000000000", "0.000000000000000000"},
      {-0.4, "0", "0"},
      {-1.5, "  0.00", "-  1.50"},  // the sign leads the whole text
      {-12345, "000", "-12345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Masked(c.value, c.mask), c.expected) << "value " << c.value << " mask \"" << c.mask << "\"";
  }
}

TEST(Masked, MasksWithoutIntegerPlaceholdersOrWithoutPoint) {
  // With no zero before the point, a zero integer part is left out (".50"), but a nonzero one is
  // still written in full. An empty mask or one with no decimals writes a rounded whole number,
  // never in exponent form.
  EXPECT_EQ(Masked(0.5, ".00"), ".50");
  EXPECT_EQ(Masked(12.5, ".00"), "12.50");
  EXPECT_EQ(Masked(0, ".00"), ".00");
  EXPECT_EQ(Masked(5, "0."), "5.");
  EXPECT_EQ(Masked(1E+20, "0000"), "100000000000000000000");
  EXPECT_EQ(Masked(7, ""), "7");
}

TEST(Masked, NonFiniteValuesShowAsZero) {
  // A non-finite value fills the mask as a zero would, with no sign.
  EXPECT_EQ(Masked(kInf, "0.00"), "0.00");
  EXPECT_EQ(Masked(-kInf, "00000"), "00000");
  EXPECT_EQ(Masked(kNaN, "  00000000000000.00000000000000"), "  00000000000000.00000000000000");
}

TEST(Masked, LargestValuesWithManyDecimalsAreShownWhole) {
  // The largest double has 309 integer digits, all written out, then the 18 decimals: 328
  // characters with no exponent form.
  const std::string text = Masked(std::numeric_limits<double>::max(), "0.000000000000000000");
  EXPECT_EQ(text.size(), 309u + 1u + 18u);
  EXPECT_EQ(text.substr(0, 6), "179769");
  EXPECT_EQ(text.substr(309), ".000000000000000000");

  // The smallest double, 4.94...E-324, with 600 decimals: its first digit is the 324th.
  const std::string longText = Masked(5E-324, "0." + std::string(600, '0'));
  EXPECT_EQ(longText.size(), 602u);
  EXPECT_EQ(longText.substr(0, 2), "0.");
  EXPECT_EQ(longText.find_first_not_of("0."), 2u + 323u);
  EXPECT_EQ(longText.substr(325, 4), "4940");
}

TEST(MaskedText, NumberPassesThroughItsFifteenDigitText) {
  const double speed = 0.98765432109876543;
  // The text is read back to a double and that double is masked, so the digits past the 15th come
  // from 0.987654321098765 as stored, not from the speed itself, which masked directly gives
  // ...386.
  EXPECT_EQ(MaskedText(NumTextBlankLed(speed), "0.000000000000000000"), "0.987654321098765053");
  EXPECT_EQ(MaskedText(" 1.66E-07", "0.00000000000000"), "0.00000016600000");
  EXPECT_EQ(MaskedText(" 4E-19", "0.000000000000000000"), "0.000000000000000000");
  EXPECT_EQ(MaskedText("-2.5", "0.0000000000000"), "-2.5000000000000");
}

TEST(MaskedText, TextWithoutANumberIsReturnedUnchanged) {
  // Text with no number, or with characters after the number, is passed through as given instead
  // of masked.
  EXPECT_EQ(MaskedText("n/a", "0.00"), "n/a");
  EXPECT_EQ(MaskedText("", "0.00"), "");
  EXPECT_EQ(MaskedText("12abc", "0.00"), "12abc");
}

// ---------------------------------------------------------------- tolerant reading

TEST(Val, ReadsTheLeadingNumberOrZero) {
  // Leading blanks and tabs are skipped, one sign must touch the digits, and only the first point
  // counts. An exponent counts only when 'e' or 'E' is followed by digits, so "1e" and "2e-x" keep
  // the mantissa. Hex forms, "inf" and "nan" read as 0, and an underflow reads as 0. "0.001e310"
  // is 1E+307: the range is judged on the whole number, not on the written exponent.
  const ReadCase cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"05", 5},
      {"2.5", 2.5},
      {"-3", -3},
      {"  -3", -3},
      {"\t+2.5x", 2.5},
      {".5", 0.5},
      {"5.", 5},
      {"-.5", -0.5},
      {".", 0},
      {"-", 0},
      {"--5", 0},
      {"- 5", 0},
      {"1 2", 1},
      {"1.2.3", 1.2},
      {"1e5", 100000},
      {"1E-3x", 0.001},
      {"2.94", 2.94},
      {"0.1", 0.1},
      {"1.66E-07", 1.66E-07},
      {"1e", 1},
      {"1e+", 1},
      {"2e-x", 2},
      {"e5", 0},
      {"1D2", 1},
      {"inf", 0},
      {"nan", 0},
      {"0x1A", 0},
      {"&H10", 0},
      {"1e-400", 0},
      {"0.001e310", 1E+307},
      {"-00000000000123.45000000000000", -123.45},
      {" 00000000000000.00000000000000", 0},
      {"  00000147098290.50000000000000", 147098290.5},
  };
  for (const auto& c : cases) {
    // Within range the two readers agree on every row; they part only on overflow.
    EXPECT_EQ(Val(c.text), c.expected) << "text \"" << c.text << "\"";
    EXPECT_EQ(ValChecked(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(Val, NumberTooLargeForADoubleIsZeroOrNone) {
  // Overflow of either sign gives 0 from Val and no value from ValChecked; "1000e306" is 1E+309
  // and overflows though its exponent is small. A huge negative exponent only underflows, to 0.
  const std::string hugeDigits = "1" + std::string(400, '0');
  for (const std::string& text : {std::string("1e999"), std::string("-1e999"), std::string("1000e306"), hugeDigits,
                                  std::string("1e99999999999999999999")}) {
    EXPECT_EQ(Val(text), 0.0) << testing_support::Brief(text);
    EXPECT_EQ(ValChecked(text), std::nullopt) << testing_support::Brief(text);
  }
  EXPECT_EQ(ValChecked("1e308"), 1E+308);
  EXPECT_EQ(ValChecked("1e-99999999999999999999"), 0.0);
}

TEST(LeadingNumber, TheTolerantReadingOnlyWhereTheTextStartsWithANumber) {
  // The same reading as Val, but with no value where the text does not start with a number or the
  // number overflows, so "0" and a failed read can be told apart.
  const ReadCase numbers[] = {{"12abc", 12}, {" -7.5 ms", -7.5}, {"0", 0}, {"1e", 1}, {"1e-400", 0}, {"1e308", 1E+308}};
  for (const auto& c : numbers) EXPECT_EQ(LeadingNumber(c.text), c.expected) << "text \"" << c.text << "\"";
  for (const char* text : {"", "  ", "abc", "-", ".", "e5", "- 5", "inf", "nan", "1e999", "-1e999"})
    EXPECT_EQ(LeadingNumber(text), std::nullopt) << "text \"" << text << "\"";
}

// ---------------------------------------------------------------- strict conversions

TEST(TextToDouble, WholeTextMustBeANumber) {
  // Blanks and tabs may surround the number, but everything else must be part of it: unlike Val, a
  // bare exponent mark or trailing text rejects the whole text. A comma is not a decimal point,
  // and overflow gives no value while underflow gives 0.
  const ReadCase accepted[] = {
      {"5", 5},     {" 5 ", 5}, {"\t-2.5\t", -2.5}, {" 2457.6", 2457.6}, {"1.66E-07", 1.66E-07},
      {"+.5", 0.5}, {"3.", 3},  {"1e-400", 0},
  };
  for (const auto& c : accepted) {
    EXPECT_EQ(TextToDouble(c.text), c.expected) << "text \"" << c.text << "\"";
  }
  for (const char* text :
       {"", "  ", ".", "-", "+", "12abc", "abc", "1e", "1e+", "1 2", "1,5", "inf", "nan", "1e999", "--1", "0x10"}) {
    EXPECT_EQ(TextToDouble(text), std::nullopt) << "text \"" << text << "\"";
  }
}

TEST(TextToInteger, StrictTextThenRoundingHalfToEvenAndRangeCheck) {
  // The text is read strictly first, then rounded half to even, then range-checked: "32768" is
  // read fine but does not fit in 16 bits.
  EXPECT_EQ(TextToInt16("2.5"), int16_t{2});
  EXPECT_EQ(TextToInt16(" 3.5 "), int16_t{4});
  EXPECT_EQ(TextToInt16("-32768"), int16_t{-32768});
  EXPECT_EQ(TextToInt16("32768"), std::nullopt);
  EXPECT_EQ(TextToInt16("abc"), std::nullopt);
  EXPECT_EQ(TextToInt16("7x"), std::nullopt);
}

// ---------------------------------------------------------------- number conversions

TEST(ToInt16, RoundsHalfToEvenWithinRange) {
  struct Case {
    double value;
    std::optional<int16_t> expected;
  };
  // 2.4999999999999996 and 2.5000000000000004 are the doubles next to the 2.5 tie, so only the
  // exact tie goes to even. The range check comes after rounding: 32767.5 rounds to 32768 and
  // fails, while -32768.5 rounds to the even -32768 and fits.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {2.4999999999999996, 2},
      {2.5000000000000004, 3},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {32767, 32767},
      {32767.4, 32767},
      {32766.5, 32766},
      {32767.5, std::nullopt},  // rounds to 32768
      {-32768.5, -32768},       // rounds to the even -32768
      {-32768.6, std::nullopt},
      {1E+300, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
      {kNaN, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt16(c.value), c.expected) << "value " << c.value;
  }
}

TEST(ToInt32, RoundsHalfToEvenWithinRange) {
  struct Case {
    double value;
    std::optional<int32_t> expected;
  };
  // -2147483648.5 ties to the even -2147483648, the lowest int32, so it is kept. The expected
  // value is written as a subtraction because 2147483648 does not fit in an int.
  const Case cases[] = {
      {2.5, 2},
      {-3.5, -4},
      {40000.5, 40000},
      {2147483646.5, 2147483646},
      {2147483647.0, 2147483647},
      {2147483647.5, std::nullopt},  // rounds to 2147483648
      {-2147483648.5, -2147483647 - 1},
      {-2147483649.0, std::nullopt},
      {kNaN, std::nullopt},
      {kInf, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt32(c.value), c.expected) << "value " << c.value;
  }
}

TEST(IntPart, RoundsTowardsMinusInfinity) {
  // This is a floor, not a truncation, so -0.5 gives -1. The result stays a double, so infinity
  // comes back unchanged.
  EXPECT_EQ(IntPart(-0.5), -1);
  EXPECT_EQ(IntPart(2.7), 2);
  EXPECT_EQ(IntPart(-2.0), -2);
  EXPECT_EQ(IntPart(384400.7), 384400);
  EXPECT_EQ(IntPart(8548.136), 8548);
  EXPECT_TRUE(std::isinf(IntPart(kInf)));  // passes through without trapping
}

// ---------------------------------------------------------------- worked read-outs

TEST(ReadOuts, GravityDelayOfEarthAndMoonAtTwoTimeSteps) {
  const double pairDist = 384400;
  const double gravSpeed = 1 * 299792.458;
  {
    const double timeStep = 15;
    // 384400 / 299792.458 is 1.28222 seconds; a step of 15 is 0.00015, so the delay is about
    // 8548.1 steps. 100000 / 8548.1 is about 11.7, floored to 11 and divided by 1000 to give
    // 0.011, which "00.0" shows as 00.0.
    const double delayIters = (pairDist / gravSpeed) / (timeStep / 100000);
    EXPECT_EQ(Masked(pairDist / gravSpeed, "0.000000"), "1.282220");
    EXPECT_EQ(NumText(IntPart(delayIters)), "8548");
    const double delayErr = IntPart(100000 / delayIters) / 1000;
    EXPECT_EQ(delayErr, 0.011);
    EXPECT_EQ(Masked(delayErr, "00.0"), "00.0");
  }
  {
    const double timeStep = 1500000;
    // A step of 1500000 is 15 per iteration, so the delay is about 0.0855 steps and floors to 0.
    // 100000 / 0.0855 is about 1169845, giving 1169.845, which the mask widens to 1169.8.
    const double delayIters = (pairDist / gravSpeed) / (timeStep / 100000);
    EXPECT_EQ(NumText(IntPart(delayIters)), "0");
    const double delayErr = IntPart(100000 / delayIters) / 1000;
    EXPECT_EQ(delayErr, 1169.845);
    EXPECT_EQ(Masked(delayErr, "00.0"), "1169.8");
  }
}

TEST(ReadOuts, SeparationInKilometresThousandsAndMillions) {
  // "0000" pads short values (500 to 0500) but never cuts long ones. Flooring before dividing down
  // means 384400.7 / 1000 shows as 384 and 152098232.25 / 1000000 as 152.
  EXPECT_EQ(Masked(IntPart(384400.7), "0000"), "384400");
  EXPECT_EQ(NumTextBlankLed(IntPart(384400.7 / 1000)) + " kkm", " 384 kkm");
  EXPECT_EQ(NumTextBlankLed(384400.7) + " km", " 384400.7 km");
  EXPECT_EQ(NumTextBlankLed(IntPart(152098232.25 / 1000000)) + " mkm", " 152 mkm");
  EXPECT_EQ(Masked(IntPart(99999.9), "0000"), "99999");
  EXPECT_EQ(Masked(IntPart(500), "0000"), "0500");
}

TEST(ReadOuts, SpeedOfGravityBoxRewritesItsNumber) {
  // Reading the box with Val and writing it back with NumText normalises it: "05" becomes "5" and
  // text with no number becomes "0".
  EXPECT_EQ(NumText(Val("05")), "5");
  EXPECT_EQ(NumText(Val("abc")), "0");
  EXPECT_EQ(NumText(Val("2.5")), "2.5");
  EXPECT_EQ(NumText(Val("12")), "12");
  EXPECT_EQ(NumText(Val("-3")), "-3");
}

}  // namespace
}  // namespace forms

// Clamps instead of failing: rounding is half to even as in ToInt16, then out-of-range results are
// held at the nearer end, so 32767.5 rounds to 32768 and is held at 32767. NaN gives 0 and the
// infinities give the ends. This test sits outside the namespace, hence the qualified name.
TEST(NumberRules, BoundedInt16HoldsAtTheNearestEnd) {
  struct Case {
    double value;
    int16_t expected;
  };
  const Case cases[] = {{2.5, 2},     {3.5, 4},         {-32768.4, -32768}, {32767.4, 32767},  {32767.5, 32767},
                        {1e9, 32767}, {-1e300, -32768}, {std::nan(""), 0},  {INFINITY, 32767}, {-INFINITY, -32768}};
  for (const Case& c : cases) EXPECT_EQ(forms::ToInt16Bounded(c.value), c.expected) << c.value;
}
