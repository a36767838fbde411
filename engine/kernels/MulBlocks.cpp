// Products longer than one transform, by blocks: both operands are cut into blocks that fit
// a transform of at most twice kMaxBlockLimbs, each block is transformed once per prime, and
// every output block sums its block products in the transform domain before one inverse
// transform. A short operand stays one block and the long one passes it in slices. The primes
// go one after another, so only one prime's transforms are held at a time; the first two
// primes' residues wait in the result and in one array, the third is joined block by block.
#include <algorithm>
#include <cassert>
#include <memory>
#include <stdexcept>

#include "Checkpoints.h"
#include "LimbMultiply.h"
#include "NttJoin.h"
#include "NttTransforms.h"
#include "Parallel.h"

namespace quorvel::kernels {
namespace {

using ntt::Residue;
using Buffer = std::unique_ptr<Residue[]>;
Buffer NewBuffer(std::size_t length) {
    return std::make_unique_for_overwrite<Residue[]>(length);
}

// How the operands are cut: a (the longer) in blocks of blockA limbs, b in blocks of blockB;
// output block c holds positions [c * blockA, c * blockA + length). With more than one block
// of b the two block lengths are the same, so products of equal c = i + j line up.
struct Layout {
    std::size_t blockA, blockB, blocksA, blocksB, length;
};

Layout Cut(std::size_t na, std::size_t nb, std::size_t maxBlock) {
    Layout lay{};
    if (nb <= maxBlock) {
        // Slices: a transform of about four times b wastes little on the overlap.
        lay.blocksB = 1;
        lay.blockB = nb;
        lay.length = std::max(NttLength(2 * nb - 1),
                              std::min(NttLength(4 * nb), NttLength(2 * maxBlock - 1)));
        lay.length = std::min(lay.length, NttLength(na + nb - 1));
        lay.blockA = lay.length - nb + 1;
    } else {
        // Blocks of half the transform, so a block product overlaps the next block only.
        const std::size_t blocks = (nb + maxBlock - 1) / maxBlock;
        lay.length = NttLength(2 * ((nb + blocks - 1) / blocks) - 1);
        lay.blockB = lay.blockA = lay.length / 2;
        lay.blocksB = (nb + lay.blockB - 1) / lay.blockB;
    }
    lay.blocksA = (na + lay.blockA - 1) / lay.blockA;
    return lay;
}

// f[0..length) = the limbs a[0..n) modulo P, zeros above.
template <class Pr>
void LoadBlock(Residue* f, std::size_t length, const Limb* a, std::size_t n) {
    const std::size_t pieces = std::max<std::size_t>(length / ntt::kSubLength, 1);
    auto load = [=](std::size_t first, std::size_t last) {
        for (std::size_t piece = first; piece < last; ++piece) {
            const std::size_t begin = length * piece / pieces, end = length * (piece + 1) / pieces;
            const std::size_t filled = std::clamp(n, begin, end);
            for (std::size_t k = begin; k < filled; ++k) f[k] = a[k] % Pr::kP;
            std::fill(f + filled, f + end, 0);
        }
    };
    if (length >= ntt::kParallelLength)
        ParallelFor(pieces, load);
    else
        load(0, pieces);
}

template <class Pr>
void ForwardBlock(Residue* f, std::size_t length, const Limb* a, std::size_t na, std::size_t block,
                  std::size_t index) {
    const std::size_t begin = index * block;
    LoadBlock<Pr>(f, length, a + begin, std::min(block, na - begin));
    ntt::Forward<Pr>(f, length);
}

struct Buffers {
    Buffer bHat, aHat, sum, tail;
};

// The product modulo Pr: emit(position, residues, count) receives the finished residues of
// positions [position, position + count), from the bottom up.
template <class Pr, class Emit>
void ProductModPrime(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, bool squaring,
                     const Layout& lay, Buffers& buffers, const Emit& emit) {
    const std::size_t length = lay.length;
    for (std::size_t j = 0; j < lay.blocksB; ++j)
        ForwardBlock<Pr>(buffers.bHat.get() + j * length, length, b, nb, lay.blockB, j);
    const auto bHat = [&](std::size_t j) { return buffers.bHat.get() + j * length; };
    // The blocks of a in use form a window of blocksB; each is transformed once, when the
    // first output block that needs it comes up.
    const auto aHat = [&](std::size_t i) {
        return squaring ? bHat(i) : buffers.aHat.get() + (i % lay.blocksB) * length;
    };
    const std::size_t coefficients = na + nb - 1;
    const std::size_t overlap = length - lay.blockA;  // what block c leaves for block c + 1
    Residue* sum = buffers.sum.get();
    Residue* tail = buffers.tail.get();
    const std::size_t outputs = lay.blocksA + lay.blocksB - 1;
    for (std::size_t c = 0; c < outputs; ++c) {
        if (!squaring && c < lay.blocksA)
            ForwardBlock<Pr>(const_cast<Residue*>(aHat(c)), length, a, na, lay.blockA, c);
        const std::size_t iLow = c + 1 >= lay.blocksB ? c + 1 - lay.blocksB : 0;
        const std::size_t iHigh = std::min(c, lay.blocksA - 1);
        for (std::size_t i = iLow; i <= iHigh; ++i)
            ntt::PointwiseMultiplyAdd<Pr>(sum, aHat(i), bHat(c - i), length, i == iLow);
        ntt::Inverse<Pr>(sum, length);
        if (c > 0)
            for (std::size_t k = 0; k < overlap; ++k) sum[k] = Pr::Canonical(sum[k] + tail[k]);
        const std::size_t position = c * lay.blockA;
        emit(position, sum, std::min(lay.blockA, coefficients - position));
        std::copy(sum + lay.blockA, sum + length, tail);
        Checkpoint(length * (iHigh - iLow + 1));
    }
    const std::size_t position = outputs * lay.blockA;
    if (position < coefficients) emit(position, tail, coefficients - position);
}

}  // namespace

void MultiplyBlocks(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                    std::size_t maxBlock) {
    const bool squaring = a == b && na == nb;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb == 0) {
        std::fill(r, r + na, 0);
        return;
    }
    if (nb > kMaxShorterLimbs) throw std::length_error("product too long for the transform");
    assert(maxBlock >= 1);
    const Layout lay = Cut(na, nb, maxBlock);
    Buffers buffers{NewBuffer(lay.blocksB * lay.length),
                    squaring ? nullptr : NewBuffer(lay.blocksB * lay.length), NewBuffer(lay.length),
                    NewBuffer(lay.length - lay.blockA)};
    const std::size_t coefficients = na + nb - 1;
    // Residues of the first prime wait in r itself (a residue is a 32-bit word like a limb).
    Residue* r0 = r;
    Buffer r1 = NewBuffer(coefficients);
    ProductModPrime<ntt::Prime0>(
        a, na, b, nb, squaring, lay, buffers,
        [r0](std::size_t at, const Residue* f, std::size_t n) { std::copy(f, f + n, r0 + at); });
    ProductModPrime<ntt::Prime1>(a, na, b, nb, squaring, lay, buffers,
                                 [&r1](std::size_t at, const Residue* f, std::size_t n) {
                                     std::copy(f, f + n, r1.get() + at);
                                 });
    std::uint64_t carry = 0;
    ProductModPrime<ntt::Prime2>(
        a, na, b, nb, squaring, lay, buffers, [&](std::size_t at, const Residue* f, std::size_t n) {
            carry = JoinResidues(r + at, r0 + at, r1.get() + at, f, n, carry);
        });
    assert(carry < kBase);
    r[coefficients] = static_cast<Limb>(carry);
}

}  // namespace quorvel::kernels
