// The choice of instruction set, the portable transform stages (which the compiler
// vectorizes for plain x86-64 on its own), and the long transforms in sub-arrays.
#include "NttTransforms.h"

#include <algorithm>
#include <cassert>

#include "Checkpoints.h"
#include "NttRoots.h"
#include "Parallel.h"

namespace quorvel::kernels::ntt {
namespace {

// Only an x86-64 build with a GCC-compatible compiler can pick AVX2, and only when the processor
// reports it; every other build or processor gets the portable set.
Instructions DetectInstructions() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();  // harmless when done already; needed before main
    if (__builtin_cpu_supports("avx2")) return Instructions::kAvx2;
#endif
    return Instructions::kPortable;
}

// The function-local static runs the detection once, with the thread-safe initialization C++
// guarantees; every later call on any thread returns that same value.
Instructions Detected() {
    static const Instructions detected = DetectInstructions();
    return detected;
}

// The set a ScopedInstructions of this thread chose, if any.
thread_local std::optional<Instructions> chosen;

// `chosen` is per thread, so a fresh worker thread would see only the detected set; ParallelFor
// passes the caller's set into each part through a ScopedInstructions.
Instructions Active() {
    return chosen ? *chosen : Detected();
}

// With x and y in [0, 2P) the sum lies in [0, 4P), which must fit in a Residue, and one
// conditional subtraction brings it back to [0, 2P); e.g. twoP = 14, x = 13, y = 9 gives u = 22
// and returns 8.
Residue AddLazy(Residue x, Residue y, Residue twoP) {
    Residue u = x + y;
    return u >= twoP ? u - twoP : u;
}

// A loop over `count` pieces, spread over the cores for a long transform.
template <class Part>
void ForPieces(std::size_t length, std::size_t count, const Part& part) {
    // The threshold is on the transform's length, not on `count`: below kParallelLength every
    // piece runs here in a single call part(0, count).
    if (length >= kParallelLength)
        ParallelFor(count, part);
    else
        part(0, count);
}

// A short transform, or one sub-array of a long one, from the table.
template <class Pr>
void ForwardFromTable(Residue* a, std::size_t length) {
    // TableRoots needs length <= kSubLength. Lengths 2, 4 and 8 take the portable stages even on
    // AVX2, because the AVX2 routine needs at least 16; the portable path runs every stage from m
    // = length/2 down to 1.
    const Residue* roots = TableRoots<Pr>(length, false);
    if (Active() == Instructions::kAvx2 && length >= 16)
        ForwardAvx2<Pr>(a, length, roots);
    else
        ForwardStagesPortable<Pr>(a, length, roots, length / 2, 1);
}

template <class Pr>
void InverseFromTable(Residue* a, std::size_t length, Residue scale) {
    const Residue* inverseRoots = TableRoots<Pr>(length, true);
    // The AVX2 routine applies `scale` itself; the portable path runs the stages upward from m = 1
    // and then scales, and ScalePortable also makes the output canonical.
    if (Active() == Instructions::kAvx2 && length >= 16) {
        InverseAvx2<Pr>(a, length, inverseRoots, scale);
    } else {
        InverseStagesPortable<Pr>(a, length, inverseRoots, 1, length / 2);
        ScalePortable<Pr>(a, length, scale);
    }
}

// One long stage (half-length m) over every block of 2m, in runs of kTwiddleRun twiddles:
// from the table where it reaches, else made for each run.
template <class Pr, bool kInverse>
void LongStage(Residue* a, std::size_t length, std::size_t m) {
    // Only the inverse's last stage (m = length/2) reduces to [0, P); the stages before it stay
    // lazy in [0, 2P). For length 2^18 the long inverse stages are m = 2^16 and 2^17, and only
    // 2^17 is canonical.
    const bool canonical = kInverse && 2 * m == length;  // the inverse's last stage
    // Stages with m from kSubLength up to kTableLength/2 read a stored array; above that the
    // pointer is null and each run builds its twiddles.
    const Residue* table = m < kTableLength ? StageRoots<Pr>(m, kInverse) : nullptr;
    // m and kTwiddleRun are both powers of two and m >= kSubLength, so there are at least 64 runs
    // and they divide m exactly. Each run touches only its own index range j..j+kTwiddleRun in
    // every block, so pieces can run on different threads without overlap.
    ForPieces(length, m / kTwiddleRun, [=](std::size_t first, std::size_t last) {
        // Each call of the lambda has its own buffer, so parallel pieces never share one; the
        // 32-byte alignment suits AVX2 loads.
        alignas(32) Residue made[kTwiddleRun];
        for (std::size_t run = first; run < last; ++run) {
            const std::size_t j = run * kTwiddleRun;
            const Residue* w = table != nullptr ? table + j : made;
            // j is a multiple of kTwiddleRun, as StageTwiddles requires.
            if (table == nullptr) StageTwiddles<Pr>(made, m, j, kInverse);
            // The blocks loop sits inside the run loop so that twiddles built once serve every
            // block; for length 2^22 and m = 2^20 the two blocks share each run.
            for (std::size_t s = 0; s < length; s += 2 * m) {
                Residue* x = a + s + j;
                Residue* y = x + m;
                // kTwiddleRun (1024) is a multiple of 8 and at least 16, as the AVX2 run routines
                // need.
                if (Active() == Instructions::kAvx2) {
                    if constexpr (kInverse)
                        InverseRunAvx2<Pr>(x, y, w, kTwiddleRun, canonical);
                    else
                        ForwardRunAvx2<Pr>(x, y, w, kTwiddleRun);
                } else {
                    if constexpr (kInverse)
                        InverseRunPortable<Pr>(x, y, w, kTwiddleRun, canonical);
                    else
                        ForwardRunPortable<Pr>(x, y, w, kTwiddleRun);
                }
            }
        }
    });
    // One stage counts `length` units, the same per-stage weight that TransformWork uses.
    Checkpoint(length);
}

}  // namespace

// This reflects the processor alone; a ScopedInstructions does not change it.
bool Avx2Available() {
    return Detected() == Instructions::kAvx2;
}
Instructions ActiveInstructions() {
    return Active();
}

// The previous choice is saved, so nested scopes restore it in reverse order. An AVX2 request
// becomes portable on processors without AVX2, so Active never returns AVX2 there.
ScopedInstructions::ScopedInstructions(Instructions instructions) : saved_(chosen) {
    chosen = instructions == Instructions::kAvx2 && !Avx2Available() ? Instructions::kPortable
                                                                     : instructions;
}
ScopedInstructions::~ScopedInstructions() {
    chosen = saved_;
}

// Forward butterfly: x' = x + y and y' = (x - y)·w. v is computed before x[j] is overwritten.
// Adding 2P keeps the unsigned difference from wrapping, so v lies in (0, 4P) and goes to Pr::Mul
// unreduced.
template <class Pr>
void ForwardRunPortable(Residue* x, Residue* y, const Residue* w, std::size_t count) {
    for (std::size_t j = 0; j < count; ++j) {
        Residue v = x[j] - y[j] + Pr::kTwoP;
        x[j] = AddLazy(x[j], y[j], Pr::kTwoP);
        y[j] = Pr::Mul(v, w[j]);
    }
}

// Inverse butterfly: t = y·w, then x' = x + t and y' = x - t. diff is formed before x[j] changes,
// and one conditional subtraction takes it from (0, 4P) back to [0, 2P).
template <class Pr>
void InverseRunPortable(Residue* x, Residue* y, const Residue* w, std::size_t count,
                        bool canonical) {
    for (std::size_t j = 0; j < count; ++j) {
        Residue t = Pr::Mul(y[j], w[j]);
        Residue diff = x[j] - t + Pr::kTwoP;
        x[j] = AddLazy(x[j], t, Pr::kTwoP);
        y[j] = diff >= Pr::kTwoP ? diff - Pr::kTwoP : diff;
        if (canonical) {
            x[j] = Pr::Canonical(x[j]);
            y[j] = Pr::Canonical(y[j]);
        }
    }
}

// Each block's run reads roots + m, that stage's slice of the table. The `m >= 1` test ends the
// loop when mLow is 0, where halving would otherwise stay at 0 forever.
template <class Pr>
void ForwardStagesPortable(Residue* a, std::size_t length, const Residue* roots, std::size_t mHigh,
                           std::size_t mLow) {
    for (std::size_t m = mHigh; m >= mLow && m >= 1; m /= 2)
        for (std::size_t s = 0; s < length; s += 2 * m)
            ForwardRunPortable<Pr>(a + s, a + s + m, roots + m, m);
}

// These stages never reduce to canonical values; callers get canonical output from ScalePortable
// afterwards.
template <class Pr>
void InverseStagesPortable(Residue* a, std::size_t length, const Residue* inverseRoots,
                           std::size_t mLow, std::size_t mHigh) {
    for (std::size_t m = mLow; m <= mHigh && m < length; m *= 2)
        for (std::size_t s = 0; s < length; s += 2 * m)
            InverseRunPortable<Pr>(a + s, a + s + m, inverseRoots + m, m, false);
}

template <class Pr>
void ScalePortable(Residue* a, std::size_t length, Residue scale) {
    // A Montgomery product with R^2/length multiplies by R/length, which cancels the pointwise
    // R^-1 and the inverse's factor length.
    for (std::size_t k = 0; k < length; ++k) a[k] = Pr::Canonical(Pr::Mul(a[k], scale));
}

template <class Pr>
void PointwisePortable(Residue* a, const Residue* b, std::size_t length) {
    // Each product carries a factor R^-1, which Inverse's scale later removes.
    for (std::size_t k = 0; k < length; ++k) a[k] = Pr::Mul(a[k], b[k]);
}

template <class Pr>
void PointwiseAddPortable(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                          bool first) {
    for (std::size_t k = 0; k < length; ++k) {
        const Residue product = Pr::Mul(a[k], b[k]);
        // With `first` the old contents of sum are ignored, so sum need not be set beforehand.
        // Later calls accumulate through AddLazy, which keeps the result in [0, 2P).
        sum[k] = first ? product : AddLazy(sum[k], product, Pr::kTwoP);
    }
}

// The long stages (m = length/2 down to kSubLength) run over the whole array. After them, every
// remaining stage stays within aligned blocks of kSubLength, so each block is an independent
// transform of that length on the same table. For length 2^18 this means stages 2^17 and 2^16,
// then 4 sub-arrays.
template <class Pr>
void Forward(Residue* a, std::size_t length) {
    assert(length >= 2 && length <= kMaxLength);
    if (length <= kSubLength) {
        ForwardFromTable<Pr>(a, length);
        return;
    }
    for (std::size_t m = length / 2; m >= kSubLength; m /= 2) LongStage<Pr, false>(a, length, m);
    ForPieces(length, length / kSubLength, [a](std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            ForwardFromTable<Pr>(a + k * kSubLength, kSubLength);
    });
    // Each sub-array counts TransformWork(2^16) = 2^16 × 16 units. Times length/2^16 sub-arrays
    // this is length × 16, one length per stage below kSubLength.
    Checkpoint(TransformWork(kSubLength) * (length / kSubLength));
}

template <class Pr>
void Inverse(Residue* a, std::size_t length) {
    assert(length >= 2 && length <= kMaxLength);
    // The same scale serves every sub-array, since it depends only on the full length.
    const Residue scale = InverseScale<Pr>(length);
    if (length <= kSubLength) {
        InverseFromTable<Pr>(a, length, scale);
        return;
    }
    // The factor is linear, so the sub-arrays may take it before the long stages.
    ForPieces(length, length / kSubLength, [a, scale](std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            InverseFromTable<Pr>(a + k * kSubLength, kSubLength, scale);
    });
    Checkpoint(TransformWork(kSubLength) * (length / kSubLength));
    // The long inverse stages run upward from kSubLength to length/2, the reverse of Forward's
    // order.
    for (std::size_t m = kSubLength; m < length; m *= 2) LongStage<Pr, true>(a, length, m);
}

template <class Pr>
void PointwiseMultiply(Residue* a, const Residue* b, std::size_t length) {
    // At least one piece, so a short array forms one piece. The bounds length·k/pieces split the
    // array evenly, e.g. 16 pieces of 2^16 for length 2^20.
    const std::size_t pieces = std::max<std::size_t>(length / kSubLength, 1);
    ForPieces(length, pieces, [=](std::size_t first, std::size_t last) {
        const std::size_t begin = length * first / pieces, end = length * last / pieces;
        if (Active() == Instructions::kAvx2)
            PointwiseAvx2<Pr>(a + begin, b + begin, end - begin);
        else
            PointwisePortable<Pr>(a + begin, b + begin, end - begin);
    });
}

template <class Pr>
void PointwiseMultiplyAdd(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                          bool first) {
    const std::size_t pieces = std::max<std::size_t>(length / kSubLength, 1);
    ForPieces(length, pieces, [=](std::size_t firstPiece, std::size_t lastPiece) {
        // `first` goes unchanged to every piece, since each piece covers its own part of sum.
        const std::size_t begin = length * firstPiece / pieces, end = length * lastPiece / pieces;
        if (Active() == Instructions::kAvx2)
            PointwiseAddAvx2<Pr>(sum + begin, a + begin, b + begin, end - begin, first);
        else
            PointwiseAddPortable<Pr>(sum + begin, a + begin, b + begin, end - begin, first);
    });
}

// The templates are defined in this file, so every function used from elsewhere is instantiated
// here for each of the three primes below; other primes get no code.
#define QUORVEL_NTT_INSTANTIATE(Pr)                                                               \
    template void ForwardStagesPortable<Pr>(Residue*, std::size_t, const Residue*, std::size_t,   \
                                            std::size_t);                                         \
    template void InverseStagesPortable<Pr>(Residue*, std::size_t, const Residue*, std::size_t,   \
                                            std::size_t);                                         \
    template void ScalePortable<Pr>(Residue*, std::size_t, Residue);                              \
    template void PointwisePortable<Pr>(Residue*, const Residue*, std::size_t);                   \
    template void PointwiseAddPortable<Pr>(Residue*, const Residue*, const Residue*, std::size_t, \
                                           bool);                                                 \
    template void ForwardRunPortable<Pr>(Residue*, Residue*, const Residue*, std::size_t);        \
    template void InverseRunPortable<Pr>(Residue*, Residue*, const Residue*, std::size_t, bool);  \
    template void Forward<Pr>(Residue*, std::size_t);                                             \
    template void Inverse<Pr>(Residue*, std::size_t);                                             \
    template void PointwiseMultiply<Pr>(Residue*, const Residue*, std::size_t);                   \
    template void PointwiseMultiplyAdd<Pr>(Residue*, const Residue*, const Residue*, std::size_t, \
                                           bool);
QUORVEL_NTT_INSTANTIATE(Prime0)
QUORVEL_NTT_INSTANTIATE(Prime1)
QUORVEL_NTT_INSTANTIATE(Prime2)

}  // namespace quorvel::kernels::ntt
