// Schoolbook product on limbs. Products of two limbs stay below 10^18, so sixteen of them fit
// in a 64-bit accumulator: rows go into uint64 columns in bands of sixteen, and the carries
// run once per band instead of once per product.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>

#include "LimbMultiply.h"

namespace quorvel::kernels {
namespace {

constexpr std::size_t kRowsPerBand = 16;
constexpr std::size_t kStackColumns = 512;

// Brings columns [from, to) below kBase; the last carry goes into column `to`.
void CarryColumns(std::uint64_t* acc, std::size_t from, std::size_t to) {
    std::uint64_t carry = 0;
    for (std::size_t k = from; k < to; ++k) {
        std::uint64_t v = acc[k] + carry;
        carry = v / kBase;
        acc[k] = v - carry * kBase;
    }
    acc[to] += carry;
}

// Rows run over the shorter operand so the inner loop is the long one. Compiled for plain
// x86-64 and for AVX2 where the loader can choose (twice the products per instruction). Not
// under ThreadSanitizer: the loader would run its instrumented chooser before its runtime.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void ProductColumns(std::uint64_t* acc, const Limb* a, std::size_t na, const Limb* b,
                    std::size_t nb) {
    std::fill(acc, acc + na + nb, 0);
    for (std::size_t band = 0; band < nb; band += kRowsPerBand) {
        std::size_t bandEnd = std::min(nb, band + kRowsPerBand);
        for (std::size_t i = band; i < bandEnd; ++i) {
            const std::uint64_t bi = b[i];
            std::uint64_t* row = acc + i;
            for (std::size_t j = 0; j < na; ++j) row[j] += bi * a[j];
        }
        CarryColumns(acc, band, bandEnd + na - 1);
    }
}

}  // namespace

void MultiplySchoolbook(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb == 0) {
        std::fill(r, r + na, 0);
        return;
    }
    std::uint64_t stackAcc[kStackColumns];
    std::unique_ptr<std::uint64_t[]> heapAcc;
    std::uint64_t* acc = stackAcc;
    if (na + nb > kStackColumns) {
        heapAcc = std::make_unique_for_overwrite<std::uint64_t[]>(na + nb);
        acc = heapAcc.get();
    }
    ProductColumns(acc, a, na, b, nb);
    for (std::size_t k = 0; k < na + nb; ++k) {
        assert(acc[k] < kBase);
        r[k] = static_cast<Limb>(acc[k]);
    }
}

}  // namespace quorvel::kernels
