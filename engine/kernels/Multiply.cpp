// Choice of the product algorithm by operand length.
#include <algorithm>

#include "LimbMultiply.h"
#include "NttTransforms.h"

namespace quorvel::kernels {

std::size_t NttThreshold() {
    return ntt::ActiveInstructions() == ntt::Instructions::kAvx2 ? kNttThresholdAvx2
                                                                 : kNttThresholdPortable;
}

void Multiply(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    const std::size_t fullLength = na + nb;
    na = TrimmedSize(a, na);
    nb = TrimmedSize(b, nb);
    std::fill(r + na + nb, r + fullLength, 0);
    const std::size_t shorter = std::min(na, nb);
    if (shorter < kKaratsubaThreshold)
        MultiplySchoolbook(r, a, na, b, nb);
    else if (shorter < NttThreshold())
        MultiplyKaratsuba(r, a, na, b, nb);
    else
        MultiplyNtt(r, a, na, b, nb);
}

LimbVector Multiply(LimbSpan a, LimbSpan b) {
    LimbVector product(a.size() + b.size());
    Multiply(product.data(), a.data(), a.size(), b.data(), b.size());
    Trim(product);
    return product;
}

}  // namespace quorvel::kernels
