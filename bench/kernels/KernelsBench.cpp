// Whole kernels, text in and text out, at the sizes the calculator meets, on all cores and
// (the OneThread rows) on one. The rows at 100,000,000 digits take a minute and about 1 GiB;
// they are registered only when QUORVEL_BENCH_100M is set.
// Run: build/bench/kernels/kernels_bench --benchmark_filter=Fast
//      QUORVEL_BENCH_100M=1 build/bench/kernels/kernels_bench --benchmark_filter=100000000
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "FastKernels.h"
#include "Parallel.h"

namespace {

using namespace quorvel::kernels;

std::string RandomDigits(std::size_t length, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::string s(length, '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    s[0] = static_cast<char>('1' + rng() % 9);
    return s;
}

void ReportDigits(benchmark::State& state, std::size_t digits) {
    state.counters["digits"] = static_cast<double>(digits);
}

void BM_AddFast(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string a = RandomDigits(n, 1), b = RandomDigits(n, 2);
    for (auto _ : state) benchmark::DoNotOptimize(AddFast(a, b));
    ReportDigits(state, n);
}

void BM_SubtractFast(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string a = RandomDigits(n, 1), b = RandomDigits(n, 2);
    if (a < b) std::swap(a, b);
    for (auto _ : state) benchmark::DoNotOptimize(SubtractFast(a, b));
    ReportDigits(state, n);
}

void BM_MultiplyFast(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string a = RandomDigits(n, 1), b = RandomDigits(n, 2);
    for (auto _ : state) benchmark::DoNotOptimize(MultiplyFast(a, b));
    ReportDigits(state, n);
}

void BM_SquareFast(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string a = RandomDigits(n, 1);
    for (auto _ : state) benchmark::DoNotOptimize(MultiplyFast(a, a));
    ReportDigits(state, n);
}

// range(0) digits times range(1) digits.
void BM_MultiplyUnequal(benchmark::State& state) {
    const auto na = static_cast<std::size_t>(state.range(0));
    const auto nb = static_cast<std::size_t>(state.range(1));
    const std::string a = RandomDigits(na, 1), b = RandomDigits(nb, 2);
    for (auto _ : state) benchmark::DoNotOptimize(MultiplyFast(a, b));
    ReportDigits(state, na);
}

// Dividend of range(0) digits, divisor of range(1) digits, range(2) decimals.
void BM_DivideFast(benchmark::State& state) {
    const auto na = static_cast<std::size_t>(state.range(0));
    const auto nb = static_cast<std::size_t>(state.range(1));
    const auto scale = static_cast<std::size_t>(state.range(2));
    const std::string a = RandomDigits(na, 1), b = RandomDigits(nb, 2);
    for (auto _ : state) benchmark::DoNotOptimize(DivideFast(a, b, scale));
    ReportDigits(state, na);
}

// The same product on one core, to compare with all.
void BM_MultiplyFastOneThread(benchmark::State& state) {
    const ScopedThreads oneThread(1);
    BM_MultiplyFast(state);
}

void BM_DivideFastOneThread(benchmark::State& state) {
    const ScopedThreads oneThread(1);
    BM_DivideFast(state);
}

constexpr std::int64_t kSizes[] = {1'000, 16'000, 100'000, 1'000'000, 10'000'000};

void Sizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void DivisionShapes(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : kSizes) b->Args({n, n, 100});  // equal lengths, 100 decimals
    b->Args({2'000'000, 1'000'000, 100});                // long quotient and long divisor
    b->Args({20'000'000, 10'000'000, 100});
    for (std::int64_t n : {1'000, 16'000, 100'000})  // as many decimals as digits
        b->Args({n, n, n});
    b->Args({1'000'000, 1'000, 100});  // long quotient, short divisor
    b->Args({1'000'000, 10, 100});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AddFast)->Apply(Sizes);
BENCHMARK(BM_SubtractFast)->Apply(Sizes);
BENCHMARK(BM_MultiplyFast)->Apply(Sizes);
BENCHMARK(BM_SquareFast)->Apply(Sizes);
BENCHMARK(BM_DivideFast)->Apply(DivisionShapes);
BENCHMARK(BM_MultiplyFastOneThread)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideFastOneThread)
    ->Args({20'000'000, 10'000'000, 100})
    ->Unit(benchmark::kMillisecond);

// 100,000,000 digits: one run each, as the calculator meets them (and a product of very
// unequal lengths, which goes in slices).
const bool kHugeRows = [] {
    if (std::getenv("QUORVEL_BENCH_100M") == nullptr) return false;
    constexpr std::int64_t kHuge = 100'000'000;
    for (auto* b :
         {benchmark::RegisterBenchmark("BM_AddFast", BM_AddFast)->Arg(kHuge),
          benchmark::RegisterBenchmark("BM_MultiplyFast", BM_MultiplyFast)->Arg(kHuge),
          benchmark::RegisterBenchmark("BM_MultiplyFastOneThread", BM_MultiplyFastOneThread)
              ->Arg(kHuge),
          benchmark::RegisterBenchmark("BM_DivideFast", BM_DivideFast)->Args({kHuge, kHuge, 100}),
          benchmark::RegisterBenchmark("BM_DivideFast", BM_DivideFast)
              ->Args({2 * kHuge, kHuge, 100}),
          benchmark::RegisterBenchmark("BM_MultiplyUnequal", BM_MultiplyUnequal)
              ->Args({kHuge, 1'000'000})})
        b->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
