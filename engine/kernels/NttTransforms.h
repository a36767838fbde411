#pragma once
// Number-theoretic transforms modulo one prime of NttPrime.h, on lengths that are powers of
// two. Forward takes natural order to bit-reversed order, Inverse takes it back, so the
// product never permutes. Values stay in [0, 2P) throughout. Each routine runs on AVX2 when
// the processor has it and on plain x86-64 (or any other machine) otherwise.
//
// A transform longer than kSubLength runs its top stages over the whole array, then finishes
// each sub-array of kSubLength, which stays in the processor's cache. Twiddles come from one
// shared table of kTableLength roots per prime and direction; the stages above it make theirs
// on the fly from two small tables. Transforms from kParallelLength on spread over the cores;
// long ones pass a checkpoint after every stage.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "NttPrime.h"

namespace quorvel::kernels::ntt {

enum class Instructions { kPortable, kAvx2 };

// Whether this processor can run the AVX2 routines.
bool Avx2Available();
// The instruction set this thread's transforms use: AVX2 wherever the processor has it,
// unless a ScopedInstructions of this thread asks for another.
Instructions ActiveInstructions();

// Runs this thread's transforms on `instructions` (AVX2 only where the processor has it)
// until the scope ends; tests and benchmarks use it to run both sets.
class ScopedInstructions {
  public:
    explicit ScopedInstructions(Instructions instructions);
    ~ScopedInstructions();
    ScopedInstructions(const ScopedInstructions&) = delete;
    ScopedInstructions& operator=(const ScopedInstructions&) = delete;

  private:
    std::optional<Instructions> saved_;
};

// Length of the sub-arrays; of the root table (stages m < kTableLength); of the runs in which
// the stages above make their twiddles; from which transforms spread over the cores (shorter
// ones take less time than handing work to another thread costs them).
inline constexpr std::size_t kSubLength = std::size_t{1} << 16;
inline constexpr std::size_t kTableLength = std::size_t{1} << 20;
inline constexpr std::size_t kTwiddleRun = std::size_t{1} << 10;
inline constexpr std::size_t kParallelLength = std::size_t{1} << 20;

// Work units of one forward or inverse transform, as its checkpoints count them.
inline constexpr std::uint64_t TransformWork(std::size_t length) {
    std::uint64_t stages = 0;
    for (std::size_t m = 1; m < length; m *= 2) ++stages;
    return length * stages;
}

// In place; 2 <= length <= kMaxLength.
template <class Pr>
void Forward(Residue* a, std::size_t length);
// In place, including the factor 1/length and R (undoing the R^-1 of PointwiseMultiply);
// the result is canonical.
template <class Pr>
void Inverse(Residue* a, std::size_t length);
// a[k] = a[k] * b[k] * R^-1.
template <class Pr>
void PointwiseMultiply(Residue* a, const Residue* b, std::size_t length);
// sum[k] = (first ? 0 : sum[k]) + a[k] * b[k] * R^-1, kept in [0, 2P).
template <class Pr>
void PointwiseMultiplyAdd(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                          bool first);

// The building blocks of both instruction sets. The stage with half-length m pairs a[j] with
// a[j + m] in every block of 2m; the portable stages run m from mHigh down to mLow (forward)
// or up (inverse), both powers of two. `roots` holds roots[m + j] = w^j for the root w of
// order 2m (Montgomery form, canonical); inverse roots hold w^-j.
template <class Pr>
void ForwardStagesPortable(Residue* a, std::size_t length, const Residue* roots, std::size_t mHigh,
                           std::size_t mLow);
template <class Pr>
void InverseStagesPortable(Residue* a, std::size_t length, const Residue* inverseRoots,
                           std::size_t mLow, std::size_t mHigh);
template <class Pr>
void ScalePortable(Residue* a, std::size_t length, Residue scale);
template <class Pr>
void PointwisePortable(Residue* a, const Residue* b, std::size_t length);
template <class Pr>
void PointwiseAddPortable(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                          bool first);
// One stage's butterflies on x[0..count) and y[0..count) with twiddles w[0..count); the
// inverse ones leave canonical values with `canonical`.
template <class Pr>
void ForwardRunPortable(Residue* x, Residue* y, const Residue* w, std::size_t count);
template <class Pr>
void InverseRunPortable(Residue* x, Residue* y, const Residue* w, std::size_t count,
                        bool canonical);

// AVX2 versions; lengths and counts of at least 16 (runs: multiples of 8).
template <class Pr>
void ForwardAvx2(Residue* a, std::size_t length, const Residue* roots);
template <class Pr>
void InverseAvx2(Residue* a, std::size_t length, const Residue* inverseRoots, Residue scale);
template <class Pr>
void PointwiseAvx2(Residue* a, const Residue* b, std::size_t length);
template <class Pr>
void PointwiseAddAvx2(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                      bool first);
template <class Pr>
void ForwardRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count);
template <class Pr>
void InverseRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count, bool canonical);

}  // namespace quorvel::kernels::ntt
