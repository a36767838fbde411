// Garner's join of three residues, in pieces that the cores take in parallel.
#include "NttJoin.h"

#include <algorithm>
#include <vector>

#include "Checkpoints.h"
#include "NttTransforms.h"
#include "Parallel.h"

namespace quorvel::kernels {
namespace {

using ntt::Prime0;
using ntt::Prime1;
using ntt::Prime2;
using ntt::Residue;

// Each coefficient of the product stays below the three primes' product, so Garner's join recovers
// it exactly.
static_assert(double{kMaxShorterLimbs} * 1e18 <
              double{Prime0::kP} * double{Prime1::kP} * double{Prime2::kP});

// Constants of Garner's form x = r0 + P0*t1 + P0*P1*t2.
constexpr Residue kInvP0ModP1 =  // P0^-1 * R mod P1
    Prime1::Power(Prime1::ToMontgomery(Prime0::kP % Prime1::kP), Prime1::kP - 2);
// (P0*P1)^-1 mod P2 is kept in Montgomery form, so one Mul by it gives a plain t2.
constexpr Residue kInvP0P1ModP2 = Prime2::Power(
    Prime2::ToMontgomery(static_cast<Residue>(std::uint64_t{Prime0::kP} * Prime1::kP % Prime2::kP)),
    Prime2::kP - 2);
constexpr std::uint64_t kP0P1 = std::uint64_t{Prime0::kP} * Prime1::kP;
// P0*P1 (about 4.7e17) times t2 (below P2) would overflow 64 bits, so it is split at kBase, and
// its high part goes straight into the carry.
constexpr std::uint64_t kP0P1High = kP0P1 / kBase, kP0P1Low = kP0P1 % kBase;

std::uint64_t JoinRun(Limb* r, const Residue* r0, const Residue* r1, const Residue* r2,
                      std::size_t count, std::uint64_t carry) {
    for (std::size_t k = 0; k < count; ++k) {
        // r0 is reduced modulo P1 first, since P0 exceeds P1; adding kP keeps the difference from
        // wrapping. Multiplying by the Montgomery-form inverse cancels R, so t1 is plain.
        Residue t1 =
            Prime1::Canonical(Prime1::Mul(r1[k] + Prime1::kP - r0[k] % Prime1::kP, kInvP0ModP1));
        // v is the coefficient modulo P0*P1, below P0*P1.
        std::uint64_t v = r0[k] + std::uint64_t{Prime0::kP} * t1;
        Residue t2 = Prime2::Canonical(
            Prime2::Mul(r2[k] + Prime2::kP - static_cast<Residue>(v % Prime2::kP), kInvP0P1ModP2));
        // u takes the low part of P0*P1*t2 and the incoming carry; its remainder by kBase is this
        // limb, and the rest joins the carry.
        std::uint64_t u = v + kP0P1Low * t2 + carry;
        std::uint64_t high = u / kBase;
        carry = high + kP0P1High * t2;
        r[k] = static_cast<Limb>(u - high * kBase);
    }
    return carry;
}

// Coefficients joined between two checkpoints.
constexpr std::size_t kJoinPiece = std::size_t{1} << 20;

}  // namespace

// value may exceed kBase, so each limb takes only its low part; the stop at zero makes a small
// carry touch only a few limbs.
std::uint64_t AddCarry(Limb* r, std::size_t n, std::uint64_t value) {
    for (std::size_t k = 0; k < n && value != 0; ++k) {
        const std::uint64_t v = r[k] + value % kBase;
        value = value / kBase + v / kBase;
        r[k] = static_cast<Limb>(v % kBase);
    }
    return value;
}

std::uint64_t JoinResidues(Limb* r, const Residue* r0, const Residue* r1, const Residue* r2,
                           std::size_t count, std::uint64_t carry) {
    // Runs shorter than kParallelLength are joined on the calling thread.
    if (count < ntt::kParallelLength) return JoinRun(r, r0, r1, r2, count, carry);
    // Each part starts from carry 0; the carries go in afterwards, from the bottom up.
    const std::size_t parts = ActiveThreads();
    std::vector<std::uint64_t> carries(parts);
    for (std::size_t at = 0; at < count; at += kJoinPiece) {
        const std::size_t n = std::min(kJoinPiece, count - at);
        ParallelFor(parts, [&](std::size_t first, std::size_t last) {
            for (std::size_t p = first; p < last; ++p) {
                // With n = 10 and four parts, the bounds are 0, 2, 5, 7, 10.
                const std::size_t begin = at + n * p / parts, end = at + n * (p + 1) / parts;
                carries[p] = JoinRun(r + begin, r0 + begin, r1 + begin, r2 + begin, end - begin, 0);
            }
        });
        for (std::size_t p = 0; p < parts; ++p) {
            const std::size_t begin = at + n * p / parts, end = at + n * (p + 1) / parts;
            // The carry from the parts below goes into part p's limbs first; the part's own carry
            // out then joins it. This makes the order bottom up.
            carry = AddCarry(r + begin, end - begin, carry) + carries[p];
        }
        Checkpoint(n);
    }
    return carry;
}

}  // namespace quorvel::kernels
