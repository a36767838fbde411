// The transform product by blocks against the schoolbook, with short blocks so that every
// cut (many blocks of both operands, slices of a long operand past a short one, squares,
// ragged last blocks) shows at small sizes; and the cyclic product beyond one transform.
#include <gtest/gtest.h>

#include <algorithm>

#include "LimbMultiply.h"
#include "RandomNumbers.h"

namespace quorvel::kernels {
namespace {

using reference::RandomLimbs;

LimbVector Schoolbook(const LimbVector& a, const LimbVector& b) {
    LimbVector r(a.size() + b.size());
    MultiplySchoolbook(r.data(), a.data(), a.size(), b.data(), b.size());
    return r;
}

LimbVector Blocks(const LimbVector& a, const LimbVector& b, std::size_t maxBlock) {
    LimbVector r(a.size() + b.size());
    MultiplyBlocks(r.data(), a.data(), a.size(), b.data(), b.size(), maxBlock);
    return r;
}

TEST(BlockProduct, AgreesWithSchoolbookForEveryCut) {
    std::mt19937_64 rng(21);
    struct Case {
        std::size_t na, nb, maxBlock;
    };
    const Case cases[] = {
        {1, 1, 1},        {5, 3, 1},        {64, 64, 32},      {65, 64, 32},   {100, 99, 16},
        {1000, 1000, 64}, {999, 1001, 100}, {1000, 30, 64},    {30, 1000, 64}, {4096, 7, 8},
        {3000, 200, 200}, {3000, 201, 200}, {2500, 1300, 128}, {777, 555, 50},
    };
    for (const Case& c : cases) {
        for (bool nines : {false, true}) {
            SCOPED_TRACE(std::to_string(c.na) + " x " + std::to_string(c.nb) + " blocks of " +
                         std::to_string(c.maxBlock) + (nines ? " nines" : ""));
            const LimbVector a = RandomLimbs(rng, c.na, nines), b = RandomLimbs(rng, c.nb, nines);
            EXPECT_EQ(Blocks(a, b, c.maxBlock), Schoolbook(a, b));
            EXPECT_EQ(Blocks(a, a, c.maxBlock), Schoolbook(a, a));  // the square shares blocks
        }
    }
}

// kBase^len - 1 and 0 are the same residue; makes them one vector.
LimbVector ZeroForAllNines(LimbVector v) {
    if (std::all_of(v.begin(), v.end(), [](Limb x) { return x == kBase - 1; }))
        std::fill(v.begin(), v.end(), 0);
    return v;
}

// Beyond one transform the cyclic product folds the full one; both ways agree where the
// transform still reaches.
TEST(BlockProduct, FoldedCyclicProductAgreesWithTheTransform) {
    std::mt19937_64 rng(22);
    const std::size_t len = 512;
    const std::size_t sizes[][2] = {{512, 512}, {300, 500}, {1500, 700}, {5, 3}, {512, 1}};
    for (auto [na, nb] : sizes) {
        const LimbVector a = RandomLimbs(rng, na, na == 512), b = RandomLimbs(rng, nb, na == 512);
        LimbVector transform(len), folded(len);
        MultiplyCyclic(transform.data(), len, a.data(), na, b.data(), nb);
        MultiplyCyclicByFolding(folded.data(), len, a.data(), na, b.data(), nb);
        EXPECT_EQ(ZeroForAllNines(folded), ZeroForAllNines(transform)) << na << " x " << nb;
    }
}

}  // namespace
}  // namespace quorvel::kernels
