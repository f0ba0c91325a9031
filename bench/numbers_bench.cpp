// Cost of the number rules the step's read-outs go through, on values with full
// binary noise as a running simulation produces them.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "forms/numbers.h"

namespace {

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
  for (auto _ : state) benchmark::DoNotOptimize(forms::NumText(values[i++ & 4095]));
}
BENCHMARK(BM_NumText);

void BM_NumTextWholeNumber(benchmark::State& state) {
  double v = 123456;
  for (auto _ : state) benchmark::DoNotOptimize(forms::NumText(v += 1));
}
BENCHMARK(BM_NumTextWholeNumber);

void BM_Masked(benchmark::State& state, const char* mask) {
  const std::vector<double> values = NoisyValues(10);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(forms::Masked(values[i++ & 4095], mask));
}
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
  for (auto _ : state)
    benchmark::DoNotOptimize(forms::MaskedText(forms::NumTextBlankLed(values[i++ & 4095]), "0.00000000000000"));
}
BENCHMARK(BM_MaskedTextOfNumText);

}  // namespace
