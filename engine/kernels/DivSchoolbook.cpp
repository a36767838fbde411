// Knuth's algorithm D (TAOCP vol. 2, 4.3.1) on base 10^9 limbs, with his step names.
#include <algorithm>
#include <cassert>
#include <cstdint>

#include "Checkpoints.h"
#include "LimbDivide.h"

namespace quorvel::kernels {
namespace {

constexpr std::int64_t kSignedBase = kBase;

// D4: u[0..n] -= qhat * v[0..n). The products are split into limbs independently of each
// other, so the only chain from limb to limb is the borrow. Returns the top limb's new value
// (negative when qhat was one too large).
std::int64_t MultiplySubtract(Limb* u, const Limb* v, std::size_t n, std::uint64_t qhat) {
    std::int64_t borrow = 0;     // 0, 1 or 2 limbs owed to the next position
    std::uint64_t highPrev = 0;  // high limb of the previous product
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t p = qhat * v[i];
        std::uint64_t high = p / kBase;
        std::int64_t t = std::int64_t{u[i]} - static_cast<std::int64_t>(p - high * kBase) -
                         static_cast<std::int64_t>(highPrev) - borrow;
        borrow = (t < 0) + (t < -kSignedBase);
        u[i] = static_cast<Limb>(t + borrow * kSignedBase);
        highPrev = high;
    }
    return std::int64_t{u[n]} - static_cast<std::int64_t>(highPrev) - borrow;
}

// num / d for num < 2^60 through a multiply with inverse = floor((2^64 - 1) / d), which gives
// the quotient or one less; spares a hardware division per quotient limb.
std::uint64_t QuotientOfTop(std::uint64_t num, std::uint64_t d, std::uint64_t inverse) {
    __extension__ typedef unsigned __int128 Wide;
    std::uint64_t q = static_cast<std::uint64_t>((static_cast<Wide>(num) * inverse) >> 64);
    return num - q * d >= d ? q + 1 : q;
}

}  // namespace

void DivideNormalizedSchoolbook(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n) {
    assert(n >= 2 && nu >= n && v[n - 1] >= kBase / 2);
    assert(Compare(u + nu - n, n, v, n) < 0);
    const std::uint64_t vTop = v[n - 1], vNext = v[n - 2];
    const std::uint64_t vTopInverse = ~std::uint64_t{0} / vTop;  // see QuotientOfTop
    const std::size_t checkedSteps = std::max<std::size_t>(1, (std::size_t{1} << 20) / n);
    for (std::size_t j = nu - n; j-- > 0;) {
        // D3: estimate qhat from the top two limbs, then refine with the third.
        Limb* window = u + j;  // n + 1 limbs, below v * kBase
        std::uint64_t num = std::uint64_t{window[n]} * kBase + window[n - 1];
        std::uint64_t qhat = QuotientOfTop(num, vTop, vTopInverse);
        std::uint64_t rhat = num - qhat * vTop;
        while (qhat >= kBase || qhat * vNext > rhat * kBase + window[n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase) break;
        }
        // D4, D5, D6: multiply and subtract; add back in the rare case qhat was too large.
        std::int64_t top = MultiplySubtract(window, v, n, qhat);
        if (top < 0) {
            --qhat;
            top += Add(window, window, n, v, n);
        }
        assert(top == 0);
        window[n] = 0;
        q[j] = static_cast<Limb>(qhat);
        // A checkpoint about every million limb steps.
        if (j % checkedSteps == 0) Checkpoint(std::uint64_t{n} * checkedSteps / 16);
    }
}

}  // namespace quorvel::kernels
