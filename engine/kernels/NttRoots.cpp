// Shared root tables of the transforms.
#include "NttRoots.h"

#include <atomic>
#include <cassert>
#include <memory>
#include <mutex>

namespace quorvel::kernels::ntt {
namespace {

// Because the generator spans the group, its power (P-1)/order is a root of that order; order must
// divide P-1. The inverse comes from Fermat's exponent P-2. Both are in Montgomery form.
template <class Pr>
Residue RootOfOrder(std::size_t order, bool inverse) {
    const Residue w = Pr::Power(Pr::ToMontgomery(Pr::kGenerator), (Pr::kP - 1) / order);
    return inverse ? Pr::Power(w, Pr::kP - 2) : w;
}

// Log2 rounds up: Log2(1) = 0, Log2(5) = 3.
constexpr std::size_t Log2(std::size_t n) {
    std::size_t k = 0;
    while ((std::size_t{1} << k) < n) ++k;
    return k;
}

// Stages m = kTableLength .. kMaxLength / 2: the first kTwiddleRun powers of each stage's
// root, and every kTwiddleRun-th power.
constexpr std::size_t kLongStages = Log2(kMaxLength) - Log2(kTableLength);
// The actual sum over the long stages is (kMaxLength - kTableLength) / kTwiddleRun; this bound
// covers it.
constexpr std::size_t kCoarseTotal = kMaxLength / kTwiddleRun;  // sum of m / kTwiddleRun

// Forward and inverse roots each have their own instance; each stage's powers come from one of
// three stores, chosen by m.
template <class Pr>
struct Roots {
    // Entries [m, 2m) hold w^0 .. w^(m-1) for the root w of order 2m, in natural order.
    std::unique_ptr<Residue[]> table;  // kSubLength, made with the first stages
    // Written with release after the entries, and read with acquire in TableRoots, so a reader who
    // sees a length also sees its entries.
    std::atomic<std::size_t> filled{0};
    std::unique_ptr<Residue[]> stage[Log2(kTableLength)];  // stage m at Log2(m)
    std::atomic<const Residue*> stageReady[Log2(kTableLength)] = {};
    std::mutex growing;

    // fine holds w^k for k < kTwiddleRun, and coarse holds w^(kTwiddleRun*t); their product gives
    // any power.
    Residue fine[kLongStages][kTwiddleRun];
    Residue coarse[kCoarseTotal];
    std::once_flag longStagesMade;

    // Grows the table to `length` entries; the stages already there stay.
    void Grow(std::size_t length, bool inverse) {
        const std::lock_guard lock(growing);
        std::size_t m = filled.load(std::memory_order_relaxed);
        if (m >= length) return;
        // The table is allocated at full size once, so pointers already handed out stay valid
        // while it grows.
        if (!table) table = std::make_unique_for_overwrite<Residue[]>(kSubLength);
        if (m < 2) table[1] = Pr::ToMontgomery(1);
        for (m = std::max<std::size_t>(m, 2); m < length; m *= 2) {
            // Even powers repeat the stage below; odd ones are the even one times the root.
            const Residue w = RootOfOrder<Pr>(2 * m, inverse);
            for (std::size_t i = 0; i < m / 2; ++i) {
                // For m = 4: table[4..8) = 1, w8, w4, w4*w8, that is, w8^0..w8^3.
                table[m + 2 * i] = table[m / 2 + i];
                table[m + 2 * i + 1] = Pr::Canonical(Pr::Mul(table[m / 2 + i], w));
            }
        }
        // Only after every entry up to length is written.
        filled.store(length, std::memory_order_release);
    }

    const Residue* Stage(std::size_t m, bool inverse) {
        // The lock makes concurrent first callers build a stage only once.
        const std::lock_guard lock(growing);
        std::unique_ptr<Residue[]>& powers = stage[Log2(m)];
        if (!powers) {
            auto made = std::make_unique_for_overwrite<Residue[]>(m);
            const Residue w = RootOfOrder<Pr>(2 * m, inverse);
            made[0] = Pr::ToMontgomery(1);
            for (std::size_t j = 1; j < m; ++j) made[j] = Pr::Canonical(Pr::Mul(made[j - 1], w));
            powers = std::move(made);
            // Published after the powers are complete, for StageRoots' lock-free read.
            stageReady[Log2(m)].store(powers.get(), std::memory_order_release);
        }
        return powers.get();
    }

    void MakeLongStages(bool inverse) {
        std::size_t coarseAt = 0;
        for (std::size_t level = 0; level < kLongStages; ++level) {
            const std::size_t m = kTableLength << level;
            const Residue w = RootOfOrder<Pr>(2 * m, inverse);
            Residue power = Pr::ToMontgomery(1);
            for (std::size_t k = 0; k < kTwiddleRun; ++k) {
                fine[level][k] = power;
                power = Pr::Canonical(Pr::Mul(power, w));
            }
            const Residue step = power;  // w^kTwiddleRun
            power = Pr::ToMontgomery(1);
            for (std::size_t t = 0; t < m / kTwiddleRun; ++t) {
                // Each level takes m / kTwiddleRun consecutive entries of coarse, after the levels
                // below it.
                coarse[coarseAt + t] = power;
                power = Pr::Canonical(Pr::Mul(power, step));
            }
            coarseAt += m / kTwiddleRun;
        }
    }
};

template <class Pr>
Roots<Pr>& RootsOf(bool inverse) {
    // Function-local statics are built on first use, with thread-safe initialization.
    static Roots<Pr> forward, backward;
    return inverse ? backward : forward;
}

}  // namespace

template <class Pr>
const Residue* TableRoots(std::size_t length, bool inverse) {
    assert(length <= kSubLength);
    Roots<Pr>& roots = RootsOf<Pr>(inverse);
    // This is the fast path without the lock; Grow checks the length again under it.
    if (roots.filled.load(std::memory_order_acquire) < length) roots.Grow(length, inverse);
    return roots.table.get();
}

template <class Pr>
const Residue* StageRoots(std::size_t m, bool inverse) {
    assert(m >= kSubLength && m < kTableLength);
    Roots<Pr>& roots = RootsOf<Pr>(inverse);
    const Residue* ready = roots.stageReady[Log2(m)].load(std::memory_order_acquire);
    return ready != nullptr ? ready : roots.Stage(m, inverse);
}

template <class Pr>
void StageTwiddles(Residue* w, std::size_t m, std::size_t begin, bool inverse) {
    assert(m >= kTableLength && m < kMaxLength && begin % kTwiddleRun == 0);
    Roots<Pr>& roots = RootsOf<Pr>(inverse);
    // call_once builds fine and coarse for every long stage of this direction on the first call.
    std::call_once(roots.longStagesMade, [&roots, inverse] { roots.MakeLongStages(inverse); });
    const std::size_t level = Log2(m) - Log2(kTableLength);
    // The levels below hold kTableLength / kTwiddleRun, twice that, and so on; for m = 4 *
    // kTableLength, that is 3 * kTableLength / kTwiddleRun entries.
    const std::size_t coarseAt = (m - kTableLength) / kTwiddleRun;  // levels below: m/run each
    const Residue factor = roots.coarse[coarseAt + begin / kTwiddleRun];
    const Residue* fine = roots.fine[level];
    // w[k] = w^(begin + k) for k < kTwiddleRun.
    for (std::size_t k = 0; k < kTwiddleRun; ++k) w[k] = Pr::Canonical(Pr::Mul(fine[k], factor));
}

template <class Pr>
Residue InverseScale(std::size_t length) {
    const Residue inverseLength =
        Pr::Power(Pr::ToMontgomery(static_cast<Residue>(length)), Pr::kP - 2);  // R / length
    // inverseLength is R/length, and one Mul with kR2 makes it R^2/length. Multiplying a residue
    // by this in Montgomery form both divides by length and cancels the R^-1 left by the
    // Montgomery pointwise product of plain residues.
    return Pr::Canonical(Pr::Mul(inverseLength, Pr::kR2));
}

#define QUORVEL_NTT_ROOTS(Pr)                                                  \
    template const Residue* TableRoots<Pr>(std::size_t, bool);                 \
    template const Residue* StageRoots<Pr>(std::size_t, bool);                 \
    template void StageTwiddles<Pr>(Residue*, std::size_t, std::size_t, bool); \
    template Residue InverseScale<Pr>(std::size_t);
// These are explicit instantiations for the three primes, so the templates can stay defined in
// this file.
QUORVEL_NTT_ROOTS(Prime0)
QUORVEL_NTT_ROOTS(Prime1)
QUORVEL_NTT_ROOTS(Prime2)

}  // namespace quorvel::kernels::ntt
