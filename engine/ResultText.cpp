#include "ResultText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Checkpoints.h"

namespace quorvel {

std::size_t ResultCapacity(std::size_t headDigits, std::size_t tailDigits,
                           const ResultShape& shape) {
    // The size ResultText lays out grows with the digits, so their largest count bounds it.
    const std::size_t digits = headDigits + tailDigits + shape.zerosAfter;
    const std::size_t width = std::max(digits, shape.fractionDigits + shape.minIntegerDigits);
    const std::size_t integerDigits = width - shape.fractionDigits;
    const std::size_t dots = shape.group && integerDigits > 0 ? (integerDigits - 1) / 3 : 0;
    return (shape.minus ? 1 : 0) + integerDigits + dots + 1 + shape.fractionDigits;
}

std::string ResultText(std::string head, std::string_view tail, const ResultShape& shape) {
    // Leading zeros go first, so that every digit afterwards moves only towards the end.
    head.erase(0, std::min(head.find_first_not_of('0'), head.size()));
    if (head.empty()) tail.remove_prefix(std::min(tail.find_first_not_of('0'), tail.size()));
    const bool zero = head.empty() && tail.empty();
    const std::size_t zeros = zero ? 0 : shape.zerosAfter;
    const std::size_t digits = head.size() + tail.size() + zeros;
    const std::size_t width = std::max(digits, shape.fractionDigits + shape.minIntegerDigits);
    const std::size_t integerDigits = width - shape.fractionDigits;
    const char lastDigit = zeros > 0 || zero ? '0' : !tail.empty() ? tail.back() : head.back();
    const bool dropZeroFraction = shape.fractionDigits == 1 && lastDigit == '0';
    const std::size_t dots = shape.group ? (integerDigits - 1) / 3 : 0;
    const std::size_t size = (shape.minus ? 1 : 0) + integerDigits + dots +
                             (dropZeroFraction ? 0 : 1 + shape.fractionDigits);
    kernels::PlanWork(size);

    // First all digits in a row, filled up in front to the width; a last "0" that goes is not
    // written, so that a text that keeps its length never needs a larger buffer.
    const std::size_t headSize = head.size();
    std::size_t fill = width - digits;
    std::size_t headDigits = headSize;
    std::size_t tailDigits = tail.size();
    std::size_t zeroDigits = zeros;
    if (dropZeroFraction) {
        std::size_t& last = zeroDigits > 0   ? zeroDigits
                            : tailDigits > 0 ? tailDigits
                            : headDigits > 0 ? headDigits
                                             : fill;
        --last;
    }
    head.resize(std::max(fill + headDigits + tailDigits + zeroDigits, size));
    char* text = head.data();
    std::memmove(text + fill, text, headDigits);
    std::memset(text, '0', fill);
    if (tailDigits > 0) std::memcpy(text + fill + headDigits, tail.data(), tailDigits);
    std::memset(text + fill + headDigits + tailDigits, '0', zeroDigits);

    // Then from the back: fraction, comma, integer groups, sign; each part moves right only.
    char* out = text + size;
    if (!dropZeroFraction) {
        out -= shape.fractionDigits;
        std::memmove(out, text + integerDigits, shape.fractionDigits);
        *--out = ',';
    }
    std::uint64_t counted = 0;
    if (dots == 0) {
        out -= integerDigits;
        std::memmove(out, text, integerDigits);
    } else {
        // Groups written between two checkpoints: a long grouped integer part takes a while.
        constexpr std::size_t kGroupsPiece = std::size_t{1} << 20;
        std::size_t left = integerDigits;
        for (std::size_t groups = 1; left > 3; left -= 3, ++groups) {
            out -= 3;
            std::memmove(out, text + left - 3, 3);
            *--out = '.';
            if (groups % kGroupsPiece == 0) {
                kernels::Checkpoint(4 * kGroupsPiece);
                counted += 4 * kGroupsPiece;
            }
        }
        out -= left;
        std::memmove(out, text, left);
    }
    if (shape.minus) *--out = '-';
    head.resize(size);
    kernels::Checkpoint(size - counted);
    return head;
}

}  // namespace quorvel
