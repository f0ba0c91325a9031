#include "forms/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

#include "forms/exact_decimal.h"

namespace forms {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// A number found at the start of a text: where it ends and its value. `overflow` is set
// when the number is too large for a double (the value is then meaningless).
struct ScannedNumber {
  std::size_t end = 0;
  double value = 0.0;
  bool overflow = false;
};

// Reads "[sign] digits [. digits] [E [sign] digits]" starting at `pos`; at least one
// mantissa digit is needed. An "E" without exponent digits is not part of the number.
// The digits are handed to std::from_chars, which is correctly rounded and independent
// of the locale; the sign is applied afterwards so that from_chars never sees it.
std::optional<ScannedNumber> ScanNumber(std::string_view text, std::size_t pos) {
  const std::size_t n = text.size();
  bool negative = false;
  if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissaBegin = pos;

  // Decimal magnitude of the first non-zero digit (10^magnitude), so that a range
  // error can be told apart as overflow or underflow.
  bool anyNonZero = false;
  std::size_t digitCount = 0;
  long integerDigits = 0;
  while (pos < n && IsDigit(text[pos])) {
    if (anyNonZero || text[pos] != '0') {
      anyNonZero = true;
      ++integerDigits;
    }
    ++digitCount;
    ++pos;
  }
  long magnitude = integerDigits - 1;
  if (pos < n && text[pos] == '.') {
    ++pos;
    long leadingFractionZeros = 0;
    while (pos < n && IsDigit(text[pos])) {
      if (!anyNonZero) {
        if (text[pos] == '0') {
          ++leadingFractionZeros;
        } else {
          anyNonZero = true;
          magnitude = -(leadingFractionZeros + 1);
        }
      }
      ++digitCount;
      ++pos;
    }
  }
  if (digitCount == 0) return std::nullopt;

  if (pos < n && (text[pos] == 'E' || text[pos] == 'e')) {
    std::size_t p = pos + 1;
    bool exponentNegative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
      exponentNegative = text[p] == '-';
      ++p;
    }
    if (p < n && IsDigit(text[p])) {
      long exponent = 0;
      while (p < n && IsDigit(text[p])) {
        // Capped: far beyond any double's range, and never overflows a long.
        if (exponent < 1000000) exponent = exponent * 10 + (text[p] - '0');
        ++p;
      }
      magnitude += exponentNegative ? -exponent : exponent;
      pos = p;
    }
  }

  ScannedNumber result;
  result.end = pos;
  const char* first = text.data() + mantissaBegin;
  const char* last = text.data() + pos;
  const auto [ptr, ec] = std::from_chars(first, last, result.value, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    if (anyNonZero && magnitude > 0) {
      result.overflow = true;
    } else {
      result.value = 0.0;  // too small for a double: reads as zero
    }
  } else if (ec != std::errc()) {
    return std::nullopt;  // cannot happen for the pattern scanned above
  }
  if (negative) result.value = -result.value;
  return result;
}

// Round half to even without depending on the floating-point rounding mode.
double RoundHalfEven(double value) {
  // value - trunc(value) is exact, so only true halves take the even branch.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

template <typename Int>
std::optional<Int> ToInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = RoundHalfEven(value);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

// The parts of a mask that decide the number's shape.
struct MaskShape {
  std::size_t integerEnd;  // index of the first ".", or the mask's length
  std::size_t integerZeros = 0;
  std::size_t decimalZeros = 0;
  bool hasPoint;
  bool onlyZeros = true;  // nothing but "0"s around the point: "0.00", "00000"
};

MaskShape ReadMask(std::string_view mask) {
  const std::size_t point = mask.find('.');
  MaskShape shape{point == std::string_view::npos ? mask.size() : point, 0, 0, point != std::string_view::npos};
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != '0') {
      if (i != point) shape.onlyZeros = false;
      continue;
    }
    if (i < shape.integerEnd) {
      ++shape.integerZeros;
    } else {
      ++shape.decimalZeros;
    }
  }
  return shape;
}

std::string MaskedDigits(double value, std::string_view mask, const MaskShape& shape, char* buffer,
                         std::size_t bufferSize) {
  // Fixed notation of the magnitude, correctly rounded (ties to even on the exact
  // binary value) to the mask's decimals; the quick exact method where it applies.
  const int decimals = static_cast<int>(shape.decimalZeros);
  char* end = exact_decimal::WriteFixed(std::fabs(value), decimals, buffer);
  if (end == nullptr) {
    // The buffer is sized for the longest result.
    end = std::to_chars(buffer, buffer + bufferSize, std::fabs(value), std::chars_format::fixed, decimals).ptr;
  }
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  // Fixed notation puts exactly `decimals` digits after its point.
  const std::size_t point =
      decimals > 0 ? digits.size() - static_cast<std::size_t>(decimals) - 1 : std::string_view::npos;
  std::string_view integerDigits = digits.substr(0, point);
  const std::string_view decimalDigits =
      point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  while (!integerDigits.empty() && integerDigits.front() == '0') integerDigits.remove_prefix(1);

  // A value that rounds to zero is shown without its sign: "-0.00" would read as a
  // negative number that the digits do not show.
  bool negative = value < 0.0;
  if (negative && integerDigits.empty()) {
    negative = decimalDigits.find_first_not_of('0') != std::string_view::npos;
  }

  const std::size_t count = integerDigits.size();
  const std::size_t padding = shape.integerZeros > count ? shape.integerZeros - count : 0;
  const std::size_t overflowDigits = count > shape.integerZeros ? count - shape.integerZeros : 0;

  if (shape.onlyZeros) {
    // The common masks: the integer digits padded to the mask's places, then the
    // decimals as they stand.
    char text[600];
    if (1 + padding + count + 1 + decimalDigits.size() <= sizeof text) {
      char* p = text;
      if (negative) *p++ = '-';
      p = std::fill_n(p, padding, '0');
      p = std::copy_n(integerDigits.data(), count, p);
      if (shape.hasPoint) {
        *p++ = '.';
        p = std::copy_n(decimalDigits.data(), decimalDigits.size(), p);
      }
      return std::string(text, p);
    }
  }

  // Written through a pointer into a string of the longest possible length, then
  // cut to size: one allocation at most, and none for short read-outs.
  std::string out(mask.size() + count + 1, '\0');
  char* p = out.data();
  if (negative) *p++ = '-';

  std::size_t placeholder = 0;
  std::size_t nextDigit = 0;
  for (std::size_t i = 0; i < shape.integerEnd; ++i) {
    if (mask[i] != '0') {
      *p++ = mask[i];
      continue;
    }
    if (placeholder == 0) {  // digits beyond the mask's width go in front
      p = std::copy_n(integerDigits.data(), overflowDigits, p);
      nextDigit = overflowDigits;
    }
    *p++ = placeholder < padding ? '0' : integerDigits[nextDigit++];
    ++placeholder;
  }
  if (shape.integerZeros == 0) p = std::copy_n(integerDigits.data(), count, p);  // no place given: all of it here

  if (shape.hasPoint) {
    *p++ = '.';
    std::size_t nextDecimal = 0;
    for (std::size_t i = shape.integerEnd + 1; i < mask.size(); ++i) {
      *p++ = mask[i] == '0' ? decimalDigits[nextDecimal++] : mask[i];
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  return out;
}

// Writes the number text into `out` (room for 32 characters) and returns its end.
char* WriteNumText(double value, char* out) {
  // Zero (either sign) and non-finite values: a read-out never shows "-0", "inf" or
  // "nan"; the engine stops a run before such values matter, so "0" is only a safe text.
  if (value == 0.0 || !std::isfinite(value)) {
    *out = '0';
    return out + 1;
  }
  // %.15G: 15 significant digits, trailing zeros dropped, exponent form below 1E-4
  // and from 1E+15, at least two exponent digits. 32 characters hold the longest
  // form, "-1.23456789012345e-308".
  if (char* const quick = exact_decimal::WriteGeneral15(value, out)) return quick;
  char* const end = std::to_chars(out, out + 32, value, std::chars_format::general, 15).ptr;
  for (char* p = out; p != end; ++p) {
    if (*p == 'e') *p = 'E';
  }
  return end;
}

}  // namespace

std::optional<double> ValChecked(std::string_view text) {
  const auto number = ScanNumber(text, SkipBlanks(text, 0));
  if (!number) return 0.0;
  if (number->overflow) return std::nullopt;
  return number->value;
}

double Val(std::string_view text) { return ValChecked(text).value_or(0.0); }

std::optional<double> LeadingNumber(std::string_view text) {
  const auto number = ScanNumber(text, SkipBlanks(text, 0));
  if (!number || number->overflow) return std::nullopt;
  return number->value;
}

std::optional<double> TextToDouble(std::string_view text) {
  const auto number = ScanNumber(text, SkipBlanks(text, 0));
  if (!number || number->overflow) return std::nullopt;
  if (SkipBlanks(text, number->end) != text.size()) return std::nullopt;
  return number->value;
}

std::optional<int16_t> TextToInt16(std::string_view text) {
  const auto value = TextToDouble(text);
  if (!value) return std::nullopt;
  return ToInt16(*value);
}

std::optional<int16_t> ToInt16(double value) { return ToInteger<int16_t>(value); }
std::optional<int32_t> ToInt32(double value) { return ToInteger<int32_t>(value); }

double IntPart(double value) { return std::floor(value); }

std::string NumText(double value) {
  std::array<char, 32> buffer;
  return std::string(buffer.data(), WriteNumText(value, buffer.data()));
}

std::string NumTextBlankLed(double value) {
  std::array<char, 33> buffer;
  buffer[0] = ' ';
  char* const end = WriteNumText(value, buffer.data() + 1);
  char* const begin = buffer[1] == '-' ? buffer.data() + 1 : buffer.data();
  return std::string(begin, end);
}

std::string Masked(double value, std::string_view mask) {
  if (!std::isfinite(value)) value = 0.0;
  const MaskShape shape = ReadMask(mask);
  // Up to 309 integer digits, the point and the decimals.
  const std::size_t needed = 312 + shape.decimalZeros;
  std::array<char, 512> local;
  if (needed <= local.size()) return MaskedDigits(value, mask, shape, local.data(), local.size());
  std::string large(needed, '\0');  // only for masks with hundreds of decimals
  return MaskedDigits(value, mask, shape, large.data(), large.size());
}

std::string MaskedText(std::string_view numberText, std::string_view mask) {
  const auto value = TextToDouble(numberText);
  if (!value) return std::string(numberText);
  return Masked(*value, mask);
}

std::string MaskedFifteenDigits(double value, std::string_view mask) {
  double rounded = 0;
  if (exact_decimal::RoundToFifteenDigits(value, rounded)) return Masked(rounded, mask);
  return MaskedText(NumTextBlankLed(value), mask);
}

int16_t ToInt16Bounded(double value) {
  if (const auto n = ToInt16(value)) return *n;
  if (std::isnan(value)) return 0;
  return value < 0 ? INT16_MIN : INT16_MAX;
}

}  // namespace forms
