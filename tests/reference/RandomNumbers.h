#pragma once
// Random operands for the kernel tests and benchmarks: digit texts, texts of long carry and
// borrow runs, and limb arrays.

#include <cstddef>
#include <random>
#include <string>

#include "Limbs.h"

namespace quorvel::reference {

// Digit text of exactly `length` characters; the first one is not '0' unless length is 0 or
// `leadingZeros` asks for some in front.
inline std::string RandomDigits(std::mt19937_64& rng, std::size_t length,
                                std::size_t leadingZeros = 0) {
    std::string s(leadingZeros, '0');
    std::uniform_int_distribution<int> digit(0, 9), nonZero(1, 9);
    for (std::size_t k = 0; k < length; ++k)
        s.push_back(static_cast<char>('0' + (k == 0 ? nonZero(rng) : digit(rng))));
    return s;
}

// Digits that are mostly nines or mostly zeros: long carry and borrow runs.
inline std::string RandomRuns(std::mt19937_64& rng, std::size_t length) {
    std::string s = RandomDigits(rng, length);
    std::uniform_int_distribution<int> pick(0, 19);
    for (std::size_t k = 1; k < length; ++k) {
        const int p = pick(rng);
        if (p < 9)
            s[k] = '9';
        else if (p < 18)
            s[k] = '0';
    }
    return s;
}

// n limbs with a top limb that is not zero; all kBase - 1 with `nines`.
inline kernels::LimbVector RandomLimbs(std::mt19937_64& rng, std::size_t n, bool nines = false) {
    kernels::LimbVector v(n);
    for (kernels::Limb& x : v)
        x = nines ? kernels::kBase - 1 : static_cast<kernels::Limb>(rng() % kernels::kBase);
    if (n > 0 && v.back() == 0) v.back() = 1;
    return v;
}

}  // namespace quorvel::reference
