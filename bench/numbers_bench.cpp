// Cost of the number rules the step's read-outs go through, on values with full
// binary noise as a running simulation produces them.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "forms/exact_decimal.h"
#include "forms/numbers.h"

namespace {

// Seed 7 is fixed, so every benchmark and every run draws the same 4096 values and figures compare
// across builds. Each value is a uniform draw in [0.1, 1) times scale: with scale 400000 the
// values lie between 40000 and 400000, are never zero, and have no short decimal form.
std::vector<double> NoisyValues(double scale) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0.1, 1);
  std::vector<double> values(4096);
  for (double& v : values) v = unit(random) * scale;
  return values;
}

void BM_NumText(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(400000);
  size_t i = 0;
  // i++ & 4095 cycles through the 4096 values without a division. The mask works only because the
  // vector's size is a power of two, so the two must change together.
  for (auto _ : state) benchmark::DoNotOptimize(forms::NumText(values[i++ & 4095]));
}
BENCHMARK(BM_NumText);

void BM_NumTextWholeNumber(benchmark::State& state) {
  // v += 1 gives 123457, 123458 and so on: a new whole number on each pass, and a double holds it
  // exactly for far more passes than any run takes.
  double v = 123456;
  for (auto _ : state) benchmark::DoNotOptimize(forms::NumText(v += 1));
}
BENCHMARK(BM_NumTextWholeNumber);

void BM_Masked(benchmark::State& state, const char* mask) {
  const std::vector<double> values = NoisyValues(10);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(forms::Masked(values[i++ & 4095], mask));
}
// The capture passes the mask as the second argument. The three masks ask for 8, 14 and 18
// decimals, on values between 1 and 10.
BENCHMARK_CAPTURE(BM_Masked, days, "0.00000000");
BENCHMARK_CAPTURE(BM_Masked, error_tip, "000.00000000000000");
BENCHMARK_CAPTURE(BM_Masked, report, "0.000000000000000000");

void BM_MaskedFifteenDigits(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(1);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(forms::MaskedFifteenDigits(values[i++ & 4095], "0.00000000000000"));
}
BENCHMARK(BM_MaskedFifteenDigits);

void BM_MaskedTextOfNumText(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(1);
  size_t i = 0;
  // Measures the two calls chained: the value is first turned into number text, and that text is
  // then put through the mask.
  for (auto _ : state)
    benchmark::DoNotOptimize(forms::MaskedText(forms::NumTextBlankLed(values[i++ & 4095]), "0.00000000000000"));
}
BENCHMARK(BM_MaskedTextOfNumText);

// The exact decimal digits behind the masks and the number text, by the quick
// integer method and by the library's correctly rounded conversion.
void BM_FixedDigitsQuick(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(400000);
  // state.range(0) is the decimal count from the Arg list: 0, 8, 14 and 18. The same counts are
  // used for both methods, so the pairs compare.
  const int decimals = static_cast<int>(state.range(0));
  char out[128];
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(forms::exact_decimal::WriteFixed(values[i++ & 4095], decimals, out));
}
BENCHMARK(BM_FixedDigitsQuick)->Arg(0)->Arg(8)->Arg(14)->Arg(18);

void BM_FixedDigitsToChars(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(400000);
  const int decimals = static_cast<int>(state.range(0));
  char out[128];
  size_t i = 0;
  // The returned end pointer is kept alive so the conversion is not dropped. The 128 chars hold
  // the widest case: six whole digits, a point and 18 decimals.
  for (auto _ : state)
    benchmark::DoNotOptimize(
        std::to_chars(out, out + sizeof out, values[i++ & 4095], std::chars_format::fixed, decimals).ptr);
}
BENCHMARK(BM_FixedDigitsToChars)->Arg(0)->Arg(8)->Arg(14)->Arg(18);

void BM_General15Quick(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(400000);
  char out[64];
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(forms::exact_decimal::WriteGeneral15(values[i++ & 4095], out));
}
BENCHMARK(BM_General15Quick);

void BM_General15ToChars(benchmark::State& state) {
  const std::vector<double> values = NoisyValues(400000);
  char out[64];
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        std::to_chars(out, out + sizeof out, values[i++ & 4095], std::chars_format::general, 15).ptr);
}
BENCHMARK(BM_General15ToChars);

}  // namespace
