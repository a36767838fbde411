// The parallel paths give the same digits as one thread, also while another calculation runs
// on another thread at the same time.
#include <gtest/gtest.h>

#include <thread>

#include "FastKernels.h"
#include "LimbMultiply.h"
#include "Parallel.h"
#include "RandomNumbers.h"

namespace quorvel::kernels {
namespace {

using reference::RandomDigits;
using reference::RandomLimbs;

TEST(Threads, OneThreadAndAllGiveTheSameDigits) {
    std::mt19937_64 rng(41);
    const std::string a = RandomDigits(rng, 3'000'000), b = RandomDigits(rng, 2'500'000);
    std::string product, square, sum;
    Quotient quotient;
    {
        // The one-thread limit lasts only for this block. The later calls run with the default
        // thread count, and they must give the same digits.
        const ScopedThreads one(1);
        product = MultiplyFast(a, b);
        square = MultiplyFast(a, a);
        sum = AddFast(a, b);
        // The divisor is the first million digits of b.
        quotient = DivideFast(a, b.substr(0, 1'000'000), 1000);
    }
    EXPECT_EQ(MultiplyFast(a, b), product);
    EXPECT_EQ(MultiplyFast(a, a), square);
    EXPECT_EQ(AddFast(a, b), sum);
    EXPECT_EQ(DivideFast(a, b.substr(0, 1'000'000), 1000), quotient);
}

TEST(Threads, BlockProductsOnOneThreadAndAll) {
    std::mt19937_64 rng(42);
    const LimbVector a = RandomLimbs(rng, 300'000), b = RandomLimbs(rng, 200'000);
    const auto product = [&](std::size_t maxBlock) {
        LimbVector r(a.size() + b.size());
        MultiplyBlocks(r.data(), a.data(), a.size(), b.data(), b.size(), maxBlock);
        return r;
    };
    // Each block size, 2^17 and 2^20 limbs, is checked on one thread against the default thread
    // count.
    for (std::size_t maxBlock : {std::size_t{1} << 17, std::size_t{1} << 20}) {
        LimbVector one;
        {
            const ScopedThreads oneThread(1);
            one = product(maxBlock);
        }
        EXPECT_EQ(product(maxBlock), one) << maxBlock;
    }
}

TEST(Threads, TwoCalculationsAtOnce) {
    std::mt19937_64 rng(43);
    const std::string a = RandomDigits(rng, 1'500'000), b = RandomDigits(rng, 1'200'000);
    // The results of a lone run come first, and then the product runs on a second thread while
    // this thread repeats the division. The join comes before the comparisons, so otherProduct is
    // complete when it is read.
    const std::string product = MultiplyFast(a, b);
    const Quotient quotient = DivideFast(a, b, 100);
    std::string otherProduct;
    std::thread other([&] { otherProduct = MultiplyFast(a, b); });
    const Quotient sameQuotient = DivideFast(a, b, 100);
    other.join();
    EXPECT_EQ(otherProduct, product);
    EXPECT_EQ(sameQuotient, quotient);
}

}  // namespace
}  // namespace quorvel::kernels
