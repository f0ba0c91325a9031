#pragma once
// The runtime's number rules: reading text as numbers, converting between number
// types, and writing numbers as text. Every read-out, message and the drift log go
// through these functions; nothing formats or parses numbers another way.
//
// None of these functions throws or aborts: a text that holds no number, a number out
// of range and a value that is not finite all have a defined, tested outcome.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Tolerant reading: the leading number of the text (leading blanks and tabs skipped,
// optional sign, digits with at most one decimal point, optional exponent "E"/"e" with
// optional sign and digits), or 0 when the text does not start with a number.
// "12abc" -> 12, "abc" -> 0, "1e" -> 1. A number too large for a double gives
// std::nullopt from ValChecked and 0 from Val; one too small reads as 0.
double Val(std::string_view text);
std::optional<double> ValChecked(std::string_view text);
// The tolerant reading of a text that starts with a number; std::nullopt for one that
// does not ("abc", "") and for a number too large for a double.
std::optional<double> LeadingNumber(std::string_view text);

// Strict conversions: the whole text (blanks around it allowed) must hold a number of
// the form above; anything else, or a number too large for a double, is std::nullopt.
std::optional<double> TextToDouble(std::string_view text);
std::optional<int16_t> TextToInt16(std::string_view text);  // rounds half to even

// Number to integer, rounding half to even, with range check (nullopt when out of range
// or not finite). 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// The 16-bit conversion for settings that must not fail: rounded half to even, a
// number beyond the range held at the nearest bound, not-a-number taken as 0.
int16_t ToInt16Bounded(double value);

// Integer part, rounding towards minus infinity: -0.5 -> -1.
double IntPart(double value);

// Number to text: up to 15 significant digits, the shortest form, exponent form below
// 1E-4 and from 1E+15 ("1.66E-07", "1E-27", "1E+15"); values below 1 keep their leading
// zero ("0.5"); "-0" is written "0". A value that is not finite is written "0".
std::string NumText(double value);
// The blank-led form: one blank before a number that is not negative (" 5", "-5").
std::string NumTextBlankLed(double value);

// Number to text with a mask: every "0" is a digit padded with zeros, the value is
// rounded (exact binary value, ties to even) to as many decimals as the mask has "0"
// after its first "."; an integer part longer than the mask's "0"s before the point is
// shown whole. Other characters of the mask are copied. A negative result is led by "-",
// unless every digit shown is zero ("0.00" for -0.001). A value that is not finite is
// shown as 0.
std::string Masked(double value, std::string_view mask);

// The two-stage form: a number text (typically NumTextBlankLed of a value) read back
// strictly and shown with the mask, so the number passes through its 15 significant
// digits. A text that holds no number is returned unchanged.
std::string MaskedText(std::string_view numberText, std::string_view mask);
// The same two stages straight from a number, without the text between them:
// MaskedFifteenDigits(v, mask) == MaskedText(NumTextBlankLed(v), mask) for every v.
std::string MaskedFifteenDigits(double value, std::string_view mask);

}  // namespace forms
