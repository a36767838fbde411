// Digit text <-> base 10^9 limbs. Both directions are on every fast path, so they work on
// eight characters at a time: a SWAR parse on the way in, a two-digit table on the way out.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "Checkpoints.h"
#include "Limbs.h"
#include "Parallel.h"

namespace quorvel::kernels {
namespace {

constexpr std::uint64_t kZeroChars = 0x3030303030303030ULL;

std::uint64_t Load8(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}

// Value of eight digit characters; the first character is the most significant digit.
Limb Parse8(const char* p) {
    std::uint64_t x = Load8(p) - kZeroChars;
    x = ((x & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    x = ((x & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    x = ((x & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    return static_cast<Limb>(x);
}

Limb ParseShort(const char* p, std::size_t n) {
    Limb v = 0;
    for (std::size_t k = 0; k < n; ++k) v = v * 10 + static_cast<Limb>(p[k] - '0');
    return v;
}

std::size_t LeadingZeroChars(std::string_view s) {
    std::size_t k = 0;
    while (k + 8 <= s.size() && Load8(s.data() + k) == kZeroChars) k += 8;
    while (k < s.size() && s[k] == '0') ++k;
    return k;
}

constexpr std::array<char, 200> MakePairs() {
    std::array<char, 200> t{};
    for (int v = 0; v < 100; ++v) {
        t[2 * v] = static_cast<char>('0' + v / 10);
        t[2 * v + 1] = static_cast<char>('0' + v % 10);
    }
    return t;
}
constexpr std::array<char, 200> kPairs = MakePairs();

void Write4(char* out, Limb v) {
    std::memcpy(out, &kPairs[2 * (v / 100)], 2);
    std::memcpy(out + 2, &kPairs[2 * (v % 100)], 2);
}

// Writes v < 10^9 as exactly nine digits.
void Write9(char* out, Limb v) {
    Limb high = v / 100000000;
    Limb rest = v % 100000000;
    out[0] = static_cast<char>('0' + high);
    Write4(out + 1, rest / 10000);
    Write4(out + 5, rest % 10000);
}

// Limbs converted between two checkpoints; long texts spread over the cores in such pieces.
constexpr std::size_t kTextPiece = std::size_t{1} << 18;

// Calls convert(begin, end) on pieces of [0, limbs), a checkpoint after each.
template <class Convert>
void InPieces(std::size_t limbs, const Convert& convert) {
    const std::size_t pieces = (limbs + kTextPiece - 1) / kTextPiece;
    if (pieces <= 1) {
        convert(0, limbs);
        return;
    }
    ParallelFor(pieces, [&](std::size_t first, std::size_t last) {
        for (std::size_t piece = first; piece < last; ++piece) {
            const std::size_t begin = piece * kTextPiece;
            const std::size_t end = std::min(limbs, begin + kTextPiece);
            convert(begin, end);
            Checkpoint(TextWork(end - begin));
        }
    });
}

}  // namespace

LimbVector ToLimbs(std::string_view digits) {
    assert(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    digits.remove_prefix(LeadingZeroChars(digits));
    const std::size_t len = digits.size();
    // Room for one limb more, where a sum puts its carry.
    LimbVector limbs;
    limbs.reserve((len + kLimbDigits - 1) / kLimbDigits + 1);
    limbs.resize((len + kLimbDigits - 1) / kLimbDigits);
    const char* end = digits.data() + len;
    const std::size_t whole = len / kLimbDigits;
    InPieces(whole, [&](std::size_t begin, std::size_t stop) {
        for (std::size_t k = begin; k < stop; ++k) {
            const char* p = end - (k + 1) * kLimbDigits;
            limbs[k] = static_cast<Limb>(p[0] - '0') * 100000000 + Parse8(p + 1);
        }
    });
    if (whole < limbs.size()) limbs[whole] = ParseShort(digits.data(), len - whole * kLimbDigits);
    return limbs;
}

LimbVector ToLimbs(std::string_view digits, std::size_t zeros) {
    LimbVector plain = ToLimbs(digits);
    if (plain.empty() || zeros == 0) return plain;
    Limb factor = 1;
    for (std::size_t k = 0; k < zeros % kLimbDigits; ++k) factor *= 10;
    const std::size_t zeroLimbs = zeros / kLimbDigits;
    LimbVector scaled(zeroLimbs + plain.size() + 1, 0);
    scaled.back() = MultiplySmall(scaled.data() + zeroLimbs, plain.data(), plain.size(), factor);
    Trim(scaled);
    return scaled;
}

std::string ToText(LimbSpan limbs, std::size_t capacity) {
    std::size_t n = TrimmedSize(limbs.data(), limbs.size());
    if (n == 0) return "0";
    char top[kLimbDigits];
    Write9(top, limbs[n - 1]);
    std::size_t topLen = kLimbDigits;
    while (top[kLimbDigits - topLen] == '0') --topLen;
    // Room for the comma and the sign that the display adds, or what the caller asks for, so
    // the text need not move.
    std::string text;
    text.reserve(std::max(topLen + (n - 1) * kLimbDigits + 2, capacity));
    text.resize(topLen + (n - 1) * kLimbDigits);
    std::memcpy(text.data(), top + kLimbDigits - topLen, topLen);
    // Limb k (below the top one) goes to the nine characters that end (k * 9) before the end.
    char* end = text.data() + text.size();
    InPieces(n - 1, [&](std::size_t begin, std::size_t stop) {
        for (std::size_t k = begin; k < stop; ++k) Write9(end - (k + 1) * kLimbDigits, limbs[k]);
    });
    return text;
}

}  // namespace quorvel::kernels
