#pragma once
// Number-theoretic transforms modulo one prime of NttPrime.h, on lengths that are powers of
// two. Forward takes natural order to bit-reversed order, Inverse takes it back, so the
// product never permutes. Values stay in [0, 2P) throughout. Each routine runs on AVX2 when
// the processor has it and on plain x86-64 (or any other machine) otherwise.

#include <cstddef>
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

// Twiddles of all stages of a transform of up to `length` residues: table[m + j] = w^j for
// the root w of order 2m (Montgomery form, canonical); the inverse table holds w^-j. Kept
// per thread for the next product.
template <class Pr>
const Residue* ForwardRoots(std::size_t length);
template <class Pr>
const Residue* InverseRoots(std::size_t length);

// In place; length >= 2.
template <class Pr>
void Forward(Residue* a, std::size_t length);
// In place, including the factor 1/length and R (undoing the R^-1 of PointwiseMultiply);
// the result is canonical.
template <class Pr>
void Inverse(Residue* a, std::size_t length);
// a[k] = a[k] * b[k] * R^-1.
template <class Pr>
void PointwiseMultiply(Residue* a, const Residue* b, std::size_t length);

// The building blocks of both instruction sets. The stage with half-length m pairs a[j] with
// a[j + m] in every block of 2m; the portable stages run m from mHigh down to mLow (forward)
// or up (inverse), both powers of two.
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

// AVX2 versions; lengths of at least 16.
template <class Pr>
void ForwardAvx2(Residue* a, std::size_t length, const Residue* roots);
template <class Pr>
void InverseAvx2(Residue* a, std::size_t length, const Residue* inverseRoots, Residue scale);
template <class Pr>
void PointwiseAvx2(Residue* a, const Residue* b, std::size_t length);

}  // namespace quorvel::kernels::ntt
