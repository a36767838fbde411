// Choice of the product algorithm by operand length.
#include <algorithm>
#include <cstdint>

#include "LimbMultiply.h"
#include "NttTransforms.h"

namespace quorvel::kernels {

// The crossover from Karatsuba to the transforms depends on which transform code is active, so the
// AVX2 path has its own threshold.
std::size_t NttThreshold() {
    return ntt::ActiveInstructions() == ntt::Instructions::kAvx2 ? kNttThresholdAvx2
                                                                 : kNttThresholdPortable;
}

void Multiply(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    const std::size_t fullLength = na + nb;
    na = TrimmedSize(a, na);
    nb = TrimmedSize(b, nb);
    // The kernels below write only the first na + nb limbs of the trimmed operands, so the limbs
    // above them, up to the untrimmed length, are cleared here.
    std::fill(r + na + nb, r + fullLength, 0);
    const std::size_t shorter = std::min(na, nb);
    // The choice goes by the shorter operand, since that sets how many rows or how deep a split
    // the cheaper methods need.
    if (shorter < kKaratsubaThreshold)
        MultiplySchoolbook(r, a, na, b, nb);
    else if (shorter < NttThreshold())
        MultiplyKaratsuba(r, a, na, b, nb);
    else
        MultiplyNtt(r, a, na, b, nb);
}

std::uint64_t MultiplyWork(std::size_t na, std::size_t nb) {
    const std::size_t shorter = std::min(na, nb), longer = std::max(na, nb);
    // Below the transform threshold the estimate is quadratic; for example, 100 by 1000 limbs
    // gives 100000 / 16 = 6250.
    if (shorter < NttThreshold()) return std::uint64_t{shorter} * longer / 16;
    std::size_t length = NttLength(na + nb - 1);
    // Each of the three primes takes two forward transforms and one inverse, as in
    // CyclicConvolution.
    std::uint64_t transforms = 9;
    if (length > ntt::kMaxLength) {
        // By blocks: every block of both operands forward, every output block back.
        const std::size_t block = std::min(shorter, kMaxBlockLimbs);
        length = NttLength(2 * block);
        transforms = 3 * (2 * ((na + nb) / block + 1));
    }
    // Transforms no longer than kSubLength count as no work, leaving only the linear term.
    const std::uint64_t perTransform = length > ntt::kSubLength ? ntt::TransformWork(length) : 0;
    return transforms * perTransform + std::uint64_t{na + nb};
}

LimbVector Multiply(LimbSpan a, LimbSpan b) {
    LimbVector product(a.size() + b.size());
    Multiply(product.data(), a.data(), a.size(), b.data(), b.size());
    Trim(product);
    return product;
}

}  // namespace quorvel::kernels
