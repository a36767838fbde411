// Each limb algorithm on its own, to place the thresholds in LimbMultiply.h and LimbDivide.h:
// the crossing of two curves is where the faster one should take over.
// Run: build/bench/kernels/kernels_bench --benchmark_filter=Limbs
#include <benchmark/benchmark.h>

#include <random>

#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "Limbs.h"
#include "NttTransforms.h"
#include "RandomNumbers.h"

namespace {

using namespace quorvel::kernels;

LimbVector SeededLimbs(std::size_t n, unsigned seed) {
    std::mt19937_64 rng(seed);
    return quorvel::reference::RandomLimbs(rng, n);
}

template <void (*Algorithm)(Limb*, const Limb*, std::size_t, const Limb*, std::size_t)>
void BM_LimbsMultiply(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const LimbVector a = SeededLimbs(n, 1), b = SeededLimbs(n, 2);
    LimbVector r(2 * n);
    for (auto _ : state) {
        Algorithm(r.data(), a.data(), n, b.data(), n);
        benchmark::DoNotOptimize(r.data());
    }
}

// The transform product on the portable instruction set, as on a processor without AVX2.
void BM_LimbsMultiplyNttPortable(benchmark::State& state) {
    const ntt::ScopedInstructions portable(ntt::Instructions::kPortable);
    BM_LimbsMultiply<MultiplyNtt>(state);
}

template <QuotientRemainder (*Algorithm)(LimbSpan, LimbSpan)>
void BM_LimbsDivide(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));  // divisor limbs
    const auto m = static_cast<std::size_t>(state.range(1));  // quotient limbs
    const LimbVector a = SeededLimbs(n + m, 1), b = SeededLimbs(n, 2);
    for (auto _ : state) benchmark::DoNotOptimize(Algorithm(a, b));
}

void MultiplySizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t n :
         {16, 24, 32, 40, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048, 3072, 4096})
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

void DivideShapes(benchmark::internal::Benchmark* b) {
    for (std::int64_t n : {20, 40, 60, 80, 120, 250, 500, 1000, 2000}) b->Args({n, n});
    for (std::int64_t m : {2, 4, 8, 12, 16, 20, 40, 60, 80, 120, 250}) b->Args({10'000, m});
    for (std::int64_t n : {3, 4, 8, 12, 16, 20, 40, 60, 80, 120}) b->Args({n, 10'000});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_LimbsMultiply<MultiplySchoolbook>)->Apply(MultiplySizes);
BENCHMARK(BM_LimbsMultiply<MultiplyKaratsuba>)->Apply(MultiplySizes);
BENCHMARK(BM_LimbsMultiply<MultiplyNtt>)->Apply(MultiplySizes);
BENCHMARK(BM_LimbsMultiplyNttPortable)->Apply(MultiplySizes);
BENCHMARK(BM_LimbsDivide<DivideSchoolbook>)->Apply(DivideShapes);
BENCHMARK(BM_LimbsDivide<DivideNewton>)->Apply(DivideShapes);

}  // namespace
