// Twiddle tables, the choice of instruction set, and the portable transform stages (which
// the compiler vectorizes for plain x86-64 on its own).
#include "NttTransforms.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace quorvel::kernels::ntt {
namespace {

Instructions DetectInstructions() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();  // harmless when done already; needed before main
    if (__builtin_cpu_supports("avx2")) return Instructions::kAvx2;
#endif
    return Instructions::kPortable;
}

Instructions Detected() {
    static const Instructions detected = DetectInstructions();
    return detected;
}

// The set a ScopedInstructions of this thread chose, if any.
thread_local std::optional<Instructions> chosen;

Instructions Active() {
    return chosen ? *chosen : Detected();
}

// Fills table[m + j] = root(2m)^j for all m < length, where root(2m) = rootOf(2m). A table
// grown for a longer transform keeps its stages; only the new ones are computed.
template <class Pr, class RootOf>
void FillRoots(std::vector<Residue>& table, std::size_t length, RootOf rootOf) {
    const std::size_t filled = std::max<std::size_t>(table.size(), 2);
    assert((filled & (filled - 1)) == 0 && (length & (length - 1)) == 0);
    table.resize(std::max<std::size_t>(length, 2), 0);
    table[1] = Pr::ToMontgomery(1);
    for (std::size_t m = filled; m < length; m *= 2) {
        // Even powers repeat the stage below; odd ones are the even one times the root.
        const Residue w = rootOf(2 * m);
        for (std::size_t i = 0; i < m / 2; ++i) {
            table[m + 2 * i] = table[m / 2 + i];
            table[m + 2 * i + 1] = Pr::Canonical(Pr::Mul(table[m / 2 + i], w));
        }
    }
}

template <class Pr>
Residue RootOfOrder(std::size_t order) {
    return Pr::Power(Pr::ToMontgomery(Pr::kGenerator), (Pr::kP - 1) / order);
}

Residue AddLazy(Residue x, Residue y, Residue twoP) {
    Residue u = x + y;
    return u >= twoP ? u - twoP : u;
}

// R^2 / length: one Montgomery product with it removes the factor length of the inverse
// transform and the R^-1 left by the pointwise product.
template <class Pr>
Residue InverseScale(std::size_t length) {
    const Residue inverseLength =
        Pr::Power(Pr::ToMontgomery(static_cast<Residue>(length)), Pr::kP - 2);  // R / length
    return Pr::Canonical(Pr::Mul(inverseLength, Pr::kR2));
}

}  // namespace

bool Avx2Available() {
    return Detected() == Instructions::kAvx2;
}
Instructions ActiveInstructions() {
    return Active();
}

ScopedInstructions::ScopedInstructions(Instructions instructions) : saved_(chosen) {
    chosen = instructions == Instructions::kAvx2 && !Avx2Available() ? Instructions::kPortable
                                                                     : instructions;
}
ScopedInstructions::~ScopedInstructions() {
    chosen = saved_;
}

template <class Pr>
const Residue* ForwardRoots(std::size_t length) {
    thread_local std::vector<Residue> table;
    if (table.size() < length) FillRoots<Pr>(table, length, RootOfOrder<Pr>);
    return table.data();
}

template <class Pr>
const Residue* InverseRoots(std::size_t length) {
    thread_local std::vector<Residue> table;
    if (table.size() < length)
        FillRoots<Pr>(table, length, [](std::size_t order) {
            return Pr::Power(RootOfOrder<Pr>(order), Pr::kP - 2);
        });
    return table.data();
}

template <class Pr>
void ForwardStagesPortable(Residue* a, std::size_t length, const Residue* roots, std::size_t mHigh,
                           std::size_t mLow) {
    for (std::size_t m = mHigh; m >= mLow && m >= 1; m /= 2) {
        for (std::size_t s = 0; s < length; s += 2 * m) {
            Residue* x = a + s;
            Residue* y = a + s + m;
            const Residue* w = roots + m;
            for (std::size_t j = 0; j < m; ++j) {
                Residue v = x[j] - y[j] + Pr::kTwoP;
                x[j] = AddLazy(x[j], y[j], Pr::kTwoP);
                y[j] = Pr::Mul(v, w[j]);
            }
        }
    }
}

template <class Pr>
void InverseStagesPortable(Residue* a, std::size_t length, const Residue* inverseRoots,
                           std::size_t mLow, std::size_t mHigh) {
    for (std::size_t m = mLow; m <= mHigh && m < length; m *= 2) {
        for (std::size_t s = 0; s < length; s += 2 * m) {
            Residue* x = a + s;
            Residue* y = a + s + m;
            const Residue* w = inverseRoots + m;
            for (std::size_t j = 0; j < m; ++j) {
                Residue t = Pr::Mul(y[j], w[j]);
                Residue diff = x[j] - t + Pr::kTwoP;
                x[j] = AddLazy(x[j], t, Pr::kTwoP);
                y[j] = diff >= Pr::kTwoP ? diff - Pr::kTwoP : diff;
            }
        }
    }
}

template <class Pr>
void ScalePortable(Residue* a, std::size_t length, Residue scale) {
    for (std::size_t k = 0; k < length; ++k) a[k] = Pr::Canonical(Pr::Mul(a[k], scale));
}

template <class Pr>
void PointwisePortable(Residue* a, const Residue* b, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) a[k] = Pr::Mul(a[k], b[k]);
}

template <class Pr>
void Forward(Residue* a, std::size_t length) {
    const Residue* roots = ForwardRoots<Pr>(length);
    if (Active() == Instructions::kAvx2 && length >= 16)
        ForwardAvx2<Pr>(a, length, roots);
    else
        ForwardStagesPortable<Pr>(a, length, roots, length / 2, 1);
}

template <class Pr>
void Inverse(Residue* a, std::size_t length) {
    const Residue* inverseRoots = InverseRoots<Pr>(length);
    const Residue scale = InverseScale<Pr>(length);
    if (Active() == Instructions::kAvx2 && length >= 16) {
        InverseAvx2<Pr>(a, length, inverseRoots, scale);
    } else {
        InverseStagesPortable<Pr>(a, length, inverseRoots, 1, length / 2);
        ScalePortable<Pr>(a, length, scale);
    }
}

template <class Pr>
void PointwiseMultiply(Residue* a, const Residue* b, std::size_t length) {
    if (Active() == Instructions::kAvx2)
        PointwiseAvx2<Pr>(a, b, length);
    else
        PointwisePortable<Pr>(a, b, length);
}

#define QUORVEL_NTT_INSTANTIATE(Pr)                                                             \
    template const Residue* ForwardRoots<Pr>(std::size_t);                                      \
    template const Residue* InverseRoots<Pr>(std::size_t);                                      \
    template void ForwardStagesPortable<Pr>(Residue*, std::size_t, const Residue*, std::size_t, \
                                            std::size_t);                                       \
    template void InverseStagesPortable<Pr>(Residue*, std::size_t, const Residue*, std::size_t, \
                                            std::size_t);                                       \
    template void ScalePortable<Pr>(Residue*, std::size_t, Residue);                            \
    template void PointwisePortable<Pr>(Residue*, const Residue*, std::size_t);                 \
    template void Forward<Pr>(Residue*, std::size_t);                                           \
    template void Inverse<Pr>(Residue*, std::size_t);                                           \
    template void PointwiseMultiply<Pr>(Residue*, const Residue*, std::size_t);
QUORVEL_NTT_INSTANTIATE(Prime0)
QUORVEL_NTT_INSTANTIATE(Prime1)
QUORVEL_NTT_INSTANTIATE(Prime2)

}  // namespace quorvel::kernels::ntt
