// The kernels' text interface: digit texts to limbs, the limb algorithms, limbs back to text.
#include "FastKernels.h"

#include <cassert>
#include <stdexcept>

#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "Limbs.h"
#include "NttJoin.h"

namespace quorvel::kernels {

// Operands of kMaxTotalDigits take at most that many limbs plus one per operand, and the
// division's normalization and blocks add a handful more; no product inside has a shorter
// operand than that.
static_assert(kMaxTotalDigits / kLimbDigits + 16 <= kMaxShorterLimbs);

std::string AddFast(std::string_view a, std::string_view b) {
    LimbVector x = ToLimbs(a), y = ToLimbs(b);
    if (x.size() < y.size()) std::swap(x, y);
    x.push_back(0);
    AddInto(x.data(), x.size(), y.data(), y.size());
    return ToText(x);
}

std::string SubtractFast(std::string_view a, std::string_view b) {
    LimbVector x = ToLimbs(a);
    const LimbVector y = ToLimbs(b);
    assert(Compare(x.data(), x.size(), y.data(), y.size()) >= 0);
    SubtractFrom(x.data(), x.size(), y.data(), y.size());
    return ToText(x);
}

std::string MultiplyFast(std::string_view a, std::string_view b) {
    const LimbVector x = ToLimbs(a);
    if (a == b) return ToText(Multiply(x, x));  // a square needs one transform less
    const LimbVector y = ToLimbs(b);
    return ToText(Multiply(x, y));
}

Quotient DivideFast(std::string_view dividend, std::string_view divisor, std::size_t scale) {
    const LimbVector d = ToLimbs(divisor);
    if (d.empty()) throw std::domain_error("division by zero");  // callers test for it first
    LimbQuotient quotient = DivideQuotient(ToLimbs(dividend, scale), d);
    return {ToText(quotient.quotient), quotient.exact};
}

}  // namespace quorvel::kernels
