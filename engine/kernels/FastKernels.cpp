// The kernels' text interface: digit texts to limbs, the limb algorithms, limbs back to text.
// Each call plans its work from the sizes and passes checkpoints on the way.
#include "FastKernels.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "Checkpoints.h"
#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "Limbs.h"
#include "NttJoin.h"

namespace quorvel::kernels {
namespace {

// Operands of kMaxTotalDigits take at most that many limbs plus one per operand, and the
// division's normalization and blocks add a handful more; no product inside has a shorter
// operand than that.
static_assert(kMaxTotalDigits / kLimbDigits + 16 <= kMaxShorterLimbs);

std::size_t LimbsOf(std::string_view digits) {
    return (digits.size() + kLimbDigits - 1) / kLimbDigits;
}

// Limbs added or subtracted between two checkpoints.
constexpr std::size_t kSumPiece = std::size_t{1} << 20;

// x += y (x.size() > y.size() leaves room for the carry), in pieces.
void AddInPieces(LimbVector& x, const LimbVector& y) {
    const Limb one = 1;
    for (std::size_t at = 0; at < y.size(); at += kSumPiece) {
        const std::size_t n = std::min(kSumPiece, y.size() - at);
        if (AddInto(x.data() + at, n, y.data() + at, n) != 0)
            AddInto(x.data() + at + n, x.size() - at - n, &one, 1);
        Checkpoint(n);
    }
}

// x -= y for x >= y, in pieces.
void SubtractInPieces(LimbVector& x, const LimbVector& y) {
    const Limb one = 1;
    for (std::size_t at = 0; at < y.size(); at += kSumPiece) {
        const std::size_t n = std::min(kSumPiece, y.size() - at);
        if (SubtractFrom(x.data() + at, n, y.data() + at, n) != 0)
            SubtractFrom(x.data() + at + n, x.size() - at - n, &one, 1);
        Checkpoint(n);
    }
}

}  // namespace

std::string AddFast(std::string_view a, std::string_view b, std::size_t capacity) {
    const std::size_t na = LimbsOf(a), nb = LimbsOf(b);
    const WorkPlan plan(TextWork(na + nb) + std::max(na, nb) + TextWork(std::max(na, nb) + 1));
    LimbVector x = ToLimbs(a), y = ToLimbs(b);
    if (x.size() < y.size()) std::swap(x, y);
    x.push_back(0);
    AddInPieces(x, y);
    return ToText(x, capacity);
}

std::string SubtractFast(std::string_view a, std::string_view b, std::size_t capacity) {
    const std::size_t na = LimbsOf(a), nb = LimbsOf(b);
    const WorkPlan plan(TextWork(na + nb) + nb + TextWork(na));
    LimbVector x = ToLimbs(a);
    const LimbVector y = ToLimbs(b);
    assert(Compare(x.data(), x.size(), y.data(), y.size()) >= 0);
    SubtractInPieces(x, y);
    return ToText(x, capacity);
}

std::string MultiplyFast(std::string_view a, std::string_view b, std::size_t capacity) {
    const std::size_t na = LimbsOf(a), nb = LimbsOf(b);
    // A square transforms one operand less: two transforms of three.
    const std::uint64_t productWork = MultiplyWork(na, nb) / (a == b ? 3 : 1) * (a == b ? 2 : 1);
    const WorkPlan plan(TextWork(2 * (na + nb)) + productWork);
    LimbVector product;
    {
        // The operands' limbs go before the text of the product is made.
        const LimbVector x = ToLimbs(a);
        if (a == b) {
            product = Multiply(x, x);  // a square needs one transform less
        } else {
            const LimbVector y = ToLimbs(b);
            product = Multiply(x, y);
        }
    }
    return ToText(product, capacity);
}

Quotient DivideFast(std::string_view dividend, std::string_view divisor, std::size_t scale,
                    std::size_t capacity) {
    const std::size_t nu = (dividend.size() + scale) / kLimbDigits + 1, n = LimbsOf(divisor);
    const WorkPlan plan(TextWork(nu + n) + DivideWork(nu, n) + TextWork(nu));
    const LimbVector d = ToLimbs(divisor);
    if (d.empty()) throw std::domain_error("division by zero");  // callers test for it first
    LimbQuotient quotient = DivideQuotient(ToLimbs(dividend, scale), d);
    return {ToText(quotient.quotient, capacity), quotient.exact};
}

}  // namespace quorvel::kernels
