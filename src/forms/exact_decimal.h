#pragma once
// Quick exact decimal forms of a double, for the number rules. The read-outs of the
// simulation step are written thousands of times a second, and the general library
// conversion is several times slower than these few integer operations.
//
// Each function gives exactly what std::to_chars gives for the same request (the
// exact binary value, correctly rounded, ties to even), or nullptr when the value lies
// outside the range it covers (very small or very large magnitudes, subnormals, more
// than a couple of dozen decimals); the caller then uses std::to_chars.

namespace forms::exact_decimal {

// Fixed notation of a magnitude (>= 0, finite) with `decimals` digits after the point
// and no point when `decimals` is 0: "0.50", "12", "100.0". Writes at most 64
// characters.
char* WriteFixed(double magnitude, int decimals, char* out);

// Fifteen significant digits in the shortest form of "%.15G": trailing zeros dropped,
// exponent form ("1.66E-07", "1E+15") below 1E-4 and from 1E+15 after rounding.
// value must be finite and not zero. Writes at most 32 characters.
char* WriteGeneral15(double value, char* out);

// The value rounded to 15 significant digits and read back: the nearest double to
// its "%.15G" text, as a correctly rounded reading of that text gives (0 for zero
// and for values that are not finite). False outside the covered range.
bool RoundToFifteenDigits(double value, double& rounded);

}  // namespace forms::exact_decimal
