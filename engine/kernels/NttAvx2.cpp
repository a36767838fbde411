// Transform stages on AVX2: eight residues per instruction. Montgomery products take the even
// and the odd lanes through separate 32x32->64-bit multiplies and join the high halves.
#include "NttTransforms.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define QUORVEL_AVX2 __attribute__((target("avx2")))
#define QUORVEL_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace quorvel::kernels::ntt {
namespace {

QUORVEL_AVX2_INLINE __m256i Load(const Residue* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
QUORVEL_AVX2_INLINE void Store(Residue* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// x - bound where that does not wrap around, else x (the smaller of the two as unsigned).
QUORVEL_AVX2_INLINE __m256i ReduceBelow(__m256i x, __m256i bound) {
    return _mm256_min_epu32(x, _mm256_sub_epi32(x, bound));
}

template <class Pr>
QUORVEL_AVX2_INLINE __m256i MontgomeryProduct(__m256i a, __m256i b) {
    const __m256i p = _mm256_set1_epi32(static_cast<int>(Pr::kP));
    const __m256i negInv = _mm256_set1_epi32(static_cast<int>(Pr::kNegInv));
    const __m256i even = _mm256_mul_epu32(a, b);
    const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
    const __m256i evenT =
        _mm256_add_epi64(even, _mm256_mul_epu32(_mm256_mul_epu32(even, negInv), p));
    const __m256i oddT = _mm256_add_epi64(odd, _mm256_mul_epu32(_mm256_mul_epu32(odd, negInv), p));
    return _mm256_blend_epi32(_mm256_srli_epi64(evenT, 32), oddT, 0xAA);
}

// Lanes (x0 x2 y0 y2 | x4 x6 y4 y6) and (x1 x3 y1 y3 | x5 x7 y5 y7).
QUORVEL_AVX2_INLINE __m256i EvenLanes(__m256i x, __m256i y) {
    return _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(x), _mm256_castsi256_ps(y), _MM_SHUFFLE(2, 0, 2, 0)));
}
QUORVEL_AVX2_INLINE __m256i OddLanes(__m256i x, __m256i y) {
    return _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(x), _mm256_castsi256_ps(y), _MM_SHUFFLE(3, 1, 3, 1)));
}

// The last three forward stages (m = 4, 2, 1) on two blocks of eight held in registers.
template <class Pr>
QUORVEL_AVX2_INLINE void ForwardTail(Residue* a, std::size_t length, const Residue* roots) {
    const __m256i twoP = _mm256_set1_epi32(static_cast<int>(Pr::kTwoP));
    const __m256i w4 = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(roots + 4)));  // r4 r5 r6 r7 twice
    const __m256i w2 = _mm256_set1_epi64x(
        static_cast<long long>(std::uint64_t{roots[3]} << 32 | roots[2]));  // r2 r3 four times
    for (std::size_t s = 0; s < length; s += 16) {
        const __m256i blockA = Load(a + s), blockB = Load(a + s + 8);
        // m = 4: (a0..a3 | b0..b3) against (a4..a7 | b4..b7).
        __m256i x = _mm256_permute2x128_si256(blockA, blockB, 0x20);
        __m256i y = _mm256_permute2x128_si256(blockA, blockB, 0x31);
        __m256i sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        __m256i diff = MontgomeryProduct<Pr>(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), w4);
        // m = 2: (a0 a1 a4 a5 | ..) against (a2 a3 a6 a7 | ..).
        x = _mm256_unpacklo_epi64(sum, diff);
        y = _mm256_unpackhi_epi64(sum, diff);
        sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        diff = MontgomeryProduct<Pr>(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), w2);
        // m = 1: (a0 a4 a2 a6 | ..) against (a1 a5 a3 a7 | ..); the root is 1.
        x = EvenLanes(sum, diff);
        y = OddLanes(sum, diff);
        sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        diff = ReduceBelow(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), twoP);
        // Back to (a0..a7) and (b0..b7).
        const __m256i low = _mm256_unpacklo_epi32(sum, diff);     // a0 a1 a4 a5 | b0 b1 b4 b5
        const __m256i high = _mm256_unpackhi_epi32(sum, diff);    // a2 a3 a6 a7 | b2 b3 b6 b7
        const __m256i first = _mm256_unpacklo_epi64(low, high);   // a0..a3 | b0..b3
        const __m256i second = _mm256_unpackhi_epi64(low, high);  // a4..a7 | b4..b7
        Store(a + s, _mm256_permute2x128_si256(first, second, 0x20));
        Store(a + s + 8, _mm256_permute2x128_si256(first, second, 0x31));
    }
}

// The first three inverse stages (m = 1, 2, 4), the mirror of ForwardTail.
template <class Pr>
QUORVEL_AVX2_INLINE void InverseHead(Residue* a, std::size_t length, const Residue* inverseRoots) {
    const __m256i twoP = _mm256_set1_epi32(static_cast<int>(Pr::kTwoP));
    const Residue* w = inverseRoots;
    const __m256i w2 =
        _mm256_setr_epi32(static_cast<int>(w[2]), static_cast<int>(w[2]), static_cast<int>(w[3]),
                          static_cast<int>(w[3]), static_cast<int>(w[2]), static_cast<int>(w[2]),
                          static_cast<int>(w[3]), static_cast<int>(w[3]));
    const __m256i w4 =
        _mm256_setr_epi32(static_cast<int>(w[4]), static_cast<int>(w[4]), static_cast<int>(w[5]),
                          static_cast<int>(w[5]), static_cast<int>(w[6]), static_cast<int>(w[6]),
                          static_cast<int>(w[7]), static_cast<int>(w[7]));
    for (std::size_t s = 0; s < length; s += 16) {
        const __m256i blockA = Load(a + s), blockB = Load(a + s + 8);
        // m = 1: (a0 a2 b0 b2 | a4 a6 b4 b6) against (a1 a3 b1 b3 | a5 a7 b5 b7); the root is 1.
        __m256i x = EvenLanes(blockA, blockB);
        __m256i y = OddLanes(blockA, blockB);
        __m256i sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        __m256i diff = ReduceBelow(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), twoP);
        // m = 2: (a0 b0 a1 b1 | a4 b4 a5 b5) against (a2 b2 a3 b3 | a6 b6 a7 b7).
        x = EvenLanes(sum, diff);
        y = MontgomeryProduct<Pr>(OddLanes(sum, diff), w2);
        sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        diff = ReduceBelow(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), twoP);
        // m = 4: (a0 b0 a1 b1 | a2 b2 a3 b3) against (a4 b4 a5 b5 | a6 b6 a7 b7).
        x = _mm256_permute2x128_si256(sum, diff, 0x20);
        y = MontgomeryProduct<Pr>(_mm256_permute2x128_si256(sum, diff, 0x31), w4);
        sum = ReduceBelow(_mm256_add_epi32(x, y), twoP);
        diff = ReduceBelow(_mm256_add_epi32(_mm256_sub_epi32(x, y), twoP), twoP);
        // Back: even lanes give (a0 a1 a4 a5 | a2 a3 a6 a7), then the middle pairs swap.
        constexpr int kMiddleSwap = _MM_SHUFFLE(3, 1, 2, 0);
        Store(a + s, _mm256_permute4x64_epi64(EvenLanes(sum, diff), kMiddleSwap));
        Store(a + s + 8, _mm256_permute4x64_epi64(OddLanes(sum, diff), kMiddleSwap));
    }
}

// One stage's butterflies on x[0..count) and y[0..count), count a multiple of 8.
template <class Pr>
QUORVEL_AVX2_INLINE void ForwardRun(Residue* x, Residue* y, const Residue* w, std::size_t count) {
    const __m256i twoP = _mm256_set1_epi32(static_cast<int>(Pr::kTwoP));
    for (std::size_t j = 0; j < count; j += 8) {
        const __m256i vx = Load(x + j), vy = Load(y + j);
        Store(x + j, ReduceBelow(_mm256_add_epi32(vx, vy), twoP));
        const __m256i diff = _mm256_add_epi32(_mm256_sub_epi32(vx, vy), twoP);
        Store(y + j, MontgomeryProduct<Pr>(diff, Load(w + j)));
    }
}

template <class Pr>
QUORVEL_AVX2_INLINE void InverseRun(Residue* x, Residue* y, const Residue* w, std::size_t count,
                                    bool canonical) {
    const __m256i twoP = _mm256_set1_epi32(static_cast<int>(Pr::kTwoP));
    const __m256i p = _mm256_set1_epi32(static_cast<int>(Pr::kP));
    const __m256i last = canonical ? p : _mm256_setzero_si256();
    for (std::size_t j = 0; j < count; j += 8) {
        const __m256i vx = Load(x + j);
        const __m256i t = MontgomeryProduct<Pr>(Load(y + j), Load(w + j));
        const __m256i sum = ReduceBelow(_mm256_add_epi32(vx, t), twoP);
        const __m256i diff = ReduceBelow(_mm256_add_epi32(_mm256_sub_epi32(vx, t), twoP), twoP);
        Store(x + j, ReduceBelow(sum, last));
        Store(y + j, ReduceBelow(diff, last));
    }
}

template <class Pr>
QUORVEL_AVX2 void ForwardRunStage(Residue* x, Residue* y, const Residue* w, std::size_t count) {
    ForwardRun<Pr>(x, y, w, count);
}
template <class Pr>
QUORVEL_AVX2 void InverseRunStage(Residue* x, Residue* y, const Residue* w, std::size_t count,
                                  bool canonical) {
    InverseRun<Pr>(x, y, w, count, canonical);
}

template <class Pr>
QUORVEL_AVX2 void Forward(Residue* a, std::size_t length, const Residue* roots) {
    for (std::size_t m = length / 2; m >= 8; m /= 2)
        for (std::size_t s = 0; s < length; s += 2 * m)
            ForwardRun<Pr>(a + s, a + s + m, roots + m, m);
    ForwardTail<Pr>(a, length, roots);
}

template <class Pr>
QUORVEL_AVX2 void Inverse(Residue* a, std::size_t length, const Residue* inverseRoots,
                          Residue scale) {
    InverseHead<Pr>(a, length, inverseRoots);
    for (std::size_t m = 8; m < length; m *= 2)
        for (std::size_t s = 0; s < length; s += 2 * m)
            InverseRun<Pr>(a + s, a + s + m, inverseRoots + m, m, false);
    const __m256i p = _mm256_set1_epi32(static_cast<int>(Pr::kP));
    const __m256i factor = _mm256_set1_epi32(static_cast<int>(scale));
    for (std::size_t k = 0; k < length; k += 8)
        Store(a + k, ReduceBelow(MontgomeryProduct<Pr>(Load(a + k), factor), p));
}

template <class Pr>
QUORVEL_AVX2 void Pointwise(Residue* a, const Residue* b, std::size_t length) {
    std::size_t k = 0;
    for (; k + 8 <= length; k += 8) Store(a + k, MontgomeryProduct<Pr>(Load(a + k), Load(b + k)));
    PointwisePortable<Pr>(a + k, b + k, length - k);
}

template <class Pr>
QUORVEL_AVX2 void PointwiseAdd(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                               bool first) {
    const __m256i twoP = _mm256_set1_epi32(static_cast<int>(Pr::kTwoP));
    std::size_t k = 0;
    for (; k + 8 <= length; k += 8) {
        const __m256i product = MontgomeryProduct<Pr>(Load(a + k), Load(b + k));
        Store(sum + k,
              first ? product : ReduceBelow(_mm256_add_epi32(Load(sum + k), product), twoP));
    }
    PointwiseAddPortable<Pr>(sum + k, a + k, b + k, length - k, first);
}

}  // namespace

// Callers compiled for plain x86-64 reach the AVX2 code through an ordinary call.
template <class Pr>
void ForwardAvx2(Residue* a, std::size_t length, const Residue* roots) {
    Forward<Pr>(a, length, roots);
}
template <class Pr>
void InverseAvx2(Residue* a, std::size_t length, const Residue* inverseRoots, Residue scale) {
    Inverse<Pr>(a, length, inverseRoots, scale);
}
template <class Pr>
void PointwiseAvx2(Residue* a, const Residue* b, std::size_t length) {
    Pointwise<Pr>(a, b, length);
}
template <class Pr>
void PointwiseAddAvx2(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                      bool first) {
    PointwiseAdd<Pr>(sum, a, b, length, first);
}
template <class Pr>
void ForwardRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count) {
    ForwardRunStage<Pr>(x, y, w, count);
}
template <class Pr>
void InverseRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count, bool canonical) {
    InverseRunStage<Pr>(x, y, w, count, canonical);
}

#else  // no AVX2 on this target: never selected, present for the linker

namespace quorvel::kernels::ntt {

template <class Pr>
void ForwardAvx2(Residue* a, std::size_t length, const Residue* roots) {
    ForwardStagesPortable<Pr>(a, length, roots, length / 2, 1);
}
template <class Pr>
void InverseAvx2(Residue* a, std::size_t length, const Residue* inverseRoots, Residue scale) {
    InverseStagesPortable<Pr>(a, length, inverseRoots, 1, length / 2);
    ScalePortable<Pr>(a, length, scale);
}
template <class Pr>
void PointwiseAvx2(Residue* a, const Residue* b, std::size_t length) {
    PointwisePortable<Pr>(a, b, length);
}
template <class Pr>
void PointwiseAddAvx2(Residue* sum, const Residue* a, const Residue* b, std::size_t length,
                      bool first) {
    PointwiseAddPortable<Pr>(sum, a, b, length, first);
}
template <class Pr>
void ForwardRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count) {
    ForwardRunPortable<Pr>(x, y, w, count);
}
template <class Pr>
void InverseRunAvx2(Residue* x, Residue* y, const Residue* w, std::size_t count, bool canonical) {
    InverseRunPortable<Pr>(x, y, w, count, canonical);
}

#endif

#define QUORVEL_NTT_INSTANTIATE_AVX2(Pr)                                                      \
    template void ForwardAvx2<Pr>(Residue*, std::size_t, const Residue*);                     \
    template void InverseAvx2<Pr>(Residue*, std::size_t, const Residue*, Residue);            \
    template void PointwiseAvx2<Pr>(Residue*, const Residue*, std::size_t);                   \
    template void PointwiseAddAvx2<Pr>(Residue*, const Residue*, const Residue*, std::size_t, \
                                       bool);                                                 \
    template void ForwardRunAvx2<Pr>(Residue*, Residue*, const Residue*, std::size_t);        \
    template void InverseRunAvx2<Pr>(Residue*, Residue*, const Residue*, std::size_t, bool);
QUORVEL_NTT_INSTANTIATE_AVX2(Prime0)
QUORVEL_NTT_INSTANTIATE_AVX2(Prime1)
QUORVEL_NTT_INSTANTIATE_AVX2(Prime2)

}  // namespace quorvel::kernels::ntt
