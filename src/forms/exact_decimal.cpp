#include "forms/exact_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace forms::exact_decimal {
namespace {

// GCC and Clang's 128-bit integer: wide enough to hold a 53-bit mantissa times 10^22
// exactly, which covers every read-out of the program.
__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxPower = 38;  // 10^38 < 2^127

constexpr std::array<Wide, kMaxPower + 1> MakePowersOfTen() {
  std::array<Wide, kMaxPower + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kMaxPower; ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<Wide, kMaxPower + 1> kPow10 = MakePowersOfTen();

// The powers of ten that doubles hold exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int BitLength(Wide x) {
  const auto high = static_cast<uint64_t>(x >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<uint64_t>(x));
}

// A positive finite normal double as mantissa × 2^exponent, the mantissa odd (its
// trailing zero bits moved into the exponent, which keeps the products below small).
struct Binary {
  uint64_t mantissa;
  int exponent;
};

bool Decompose(double magnitude, Binary& b) {
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, infinite, NaN
  b.mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  b.exponent = biased - 1075;
  const int zeros = std::countr_zero(b.mantissa);
  b.mantissa >>= zeros;
  b.exponent += zeros;
  return true;
}

// The value × 10^power as an integer: its floor, and its rounding to nearest with
// ties to even. False when the exact fraction would not fit the 128-bit integers.
bool Scale(const Binary& b, int power, Wide& floor, Wide& rounded) {
  if (power > kMaxPower || power < -kMaxPower) return false;
  Wide numerator = b.mantissa;
  Wide denominator = 1;
  if (power >= 0) {
    if (BitLength(numerator) + BitLength(kPow10[power]) > 127) return false;
    numerator *= kPow10[power];
  } else {
    denominator = kPow10[-power];
  }
  if (b.exponent >= 0) {
    if (BitLength(numerator) + b.exponent > 127) return false;
    numerator <<= b.exponent;
    if (denominator == 1) {
      floor = rounded = numerator;
      return true;
    }
  } else if (denominator == 1) {
    const int shift = -b.exponent;
    if (shift > 127) {  // numerator < 2^127 <= half of 2^shift
      floor = rounded = 0;
      return true;
    }
    floor = numerator >> shift;
    const Wide remainder = numerator & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    rounded = floor + ((remainder > half || (remainder == half && (floor & 1) != 0)) ? 1 : 0);
    return true;
  } else {
    if (BitLength(denominator) - b.exponent > 127) return false;
    denominator <<= -b.exponent;
  }
  floor = numerator / denominator;
  const Wide remainder = numerator % denominator;
  const Wide rest = denominator - remainder;
  rounded = floor + ((remainder > rest || (remainder == rest && (floor & 1) != 0)) ? 1 : 0);
  return true;
}

// The decimal digits of x, with no leading zeros ("0" for 0). At most 39 characters.
char* WriteDigits(Wide x, char* out) {
  constexpr uint64_t kTen19 = 10000000000000000000u;
  if (x >> 64 == 0) return std::to_chars(out, out + 20, static_cast<uint64_t>(x)).ptr;
  // Below 2^127 the part above 19 digits fits 64 bits.
  const auto high = static_cast<uint64_t>(x / kTen19);
  const auto low = static_cast<uint64_t>(x % kTen19);
  char* p = std::to_chars(out, out + 20, high).ptr;
  char lowDigits[20];
  char* lowEnd = std::to_chars(lowDigits, lowDigits + 20, low).ptr;
  const auto lowCount = lowEnd - lowDigits;
  std::memset(p, '0', static_cast<size_t>(19 - lowCount));
  p += 19 - lowCount;
  std::memcpy(p, lowDigits, static_cast<size_t>(lowCount));
  return p + lowCount;
}

// Exactly `count` digits of x (x < 10^count), zero-padded, two at a time from a table.
void WritePaddedDigits(uint64_t x, int count, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* p = out + count;
  while (count >= 2) {
    const auto pair = static_cast<unsigned>(x % 100);
    x /= 100;
    p -= 2;
    p[0] = kPairs[2 * pair];
    p[1] = kPairs[2 * pair + 1];
    count -= 2;
  }
  if (count == 1) p[-1] = static_cast<char>('0' + x);
}

char* Copy(const char* from, const char* to, char* out) {
  std::memcpy(out, from, static_cast<size_t>(to - from));
  return out + (to - from);
}

// |value| rounded to 15 significant digits: digits × 10^(exponent - 14), with
// 10^14 <= digits < 10^15. False outside the covered range.
bool FifteenDigits(double magnitude, uint64_t& digits, int& exponent) {
  Binary b;
  if (!Decompose(magnitude, b)) return false;

  // The decimal exponent k with 10^k <= |value| < 10^(k+1), from an estimate by the
  // binary exponent that may be one too low; the scaled floor tells for sure.
  const int binaryExponent = b.exponent + (63 - std::countl_zero(b.mantissa));
  int k = (binaryExponent * 78913) >> 18;  // floor(binaryExponent × log10(2))
  // The estimate is k or one below it; comparing with the next power, an exact
  // double up to 10^22, settles it at once for most magnitudes.
  if (k + 1 >= 0 && k + 1 <= 22 && magnitude >= kExactPowers[k + 1]) ++k;
  Wide floor = 0, rounded = 0;
  for (int attempt = 0;; ++attempt) {
    if (attempt == 3 || !Scale(b, 14 - k, floor, rounded)) return false;
    if (floor >= kPow10[15]) {
      ++k;
    } else if (floor < kPow10[14]) {
      --k;
    } else {
      break;
    }
  }
  if (rounded == kPow10[15]) {  // 9.99...95 rounds up to the next power of ten
    rounded = kPow10[14];
    ++k;
  }
  digits = static_cast<uint64_t>(rounded);
  exponent = k;
  return true;
}

}  // namespace

char* WriteFixed(double magnitude, int decimals, char* out) {
  if (decimals < 0 || decimals > kMaxPower) return nullptr;
  Wide floor = 0, scaled = 0;
  if (magnitude != 0) {
    Binary b;
    if (!Decompose(magnitude, b) || !Scale(b, decimals, floor, scaled)) return nullptr;
  }
  char digits[40];
  const char* end = WriteDigits(scaled, digits);
  const char* begin = digits;
  const int count = static_cast<int>(end - begin);

  // The integer part: the digits before the last `decimals`, or a single 0.
  const int integerCount = count - decimals;
  if (integerCount > 0) {
    out = Copy(begin, begin + integerCount, out);
    begin += integerCount;
  } else {
    *out++ = '0';
  }
  if (decimals == 0) return out;
  *out++ = '.';
  for (int i = integerCount; i < 0; ++i) *out++ = '0';  // zeros right after the point
  return Copy(begin, end, out);
}

bool RoundToFifteenDigits(double value, double& rounded) {
  if (value == 0 || !std::isfinite(value)) {
    rounded = 0;
    return true;
  }
  const bool negative = value < 0;
  uint64_t digits = 0;
  int k = 0;
  if (!FifteenDigits(negative ? -value : value, digits, k)) return false;
  // digits < 2^53 and a power of ten up to 10^22 are both exact doubles, so one
  // correctly rounded product or quotient is the nearest double to the decimal.
  const int power = k - 14;
  if (power > 22 || power < -22) return false;
  const auto d = static_cast<double>(digits);
  const double magnitude = power >= 0 ? d * kExactPowers[power] : d / kExactPowers[-power];
  rounded = negative ? -magnitude : magnitude;
  return true;
}

char* WriteGeneral15(double value, char* out) {
  const bool negative = value < 0;
  uint64_t rounded = 0;
  int k = 0;
  if (!FifteenDigits(negative ? -value : value, rounded, k)) return nullptr;

  char digits[16];
  WritePaddedDigits(rounded, 15, digits);  // 10^14 <= rounded < 10^15
  const char* last = digits + 15;
  if (negative) *out++ = '-';

  if (k < -4 || k >= 15) {
    while (last > digits + 1 && last[-1] == '0') --last;
    *out++ = digits[0];
    if (last > digits + 1) {
      *out++ = '.';
      out = Copy(digits + 1, last, out);
    }
    *out++ = 'E';
    *out++ = k < 0 ? '-' : '+';
    const int exponent = k < 0 ? -k : k;
    if (exponent < 10) *out++ = '0';
    return std::to_chars(out, out + 4, exponent).ptr;
  }

  if (k >= 0) {
    const char* point = digits + k + 1;
    out = Copy(digits, point, out);
    while (last > point && last[-1] == '0') --last;
    if (last > point) {
      *out++ = '.';
      out = Copy(point, last, out);
    }
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  for (int i = -1; i > k; --i) *out++ = '0';
  while (last[-1] == '0') --last;  // the first digit is not 0
  return Copy(digits, last, out);
}

}  // namespace forms::exact_decimal
