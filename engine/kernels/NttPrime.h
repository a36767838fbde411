#pragma once
// Arithmetic modulo one transform prime P < 2^30 in Montgomery form (R = 2^32). Values are
// kept lazily in [0, 2P): sums need one conditional subtraction, and 4P still fits in 32 bits.

#include <cstddef>
#include <cstdint>

namespace quorvel::kernels::ntt {

using Residue = std::uint32_t;

template <std::uint32_t P, std::uint32_t Generator>
struct Prime {
    static_assert(P < (1u << 30), "lazy reduction needs 4P < 2^32");
    static constexpr std::uint32_t kP = P;
    static constexpr std::uint32_t kTwoP = 2 * P;
    static constexpr std::uint32_t kGenerator = Generator;

    // -P^-1 mod 2^32 by Newton's iteration on the inverse.
    static constexpr std::uint32_t NegInverse() {
        std::uint32_t x = P;
        for (int k = 0; k < 5; ++k) x *= 2 - P * x;
        return 0u - x;
    }
    static constexpr std::uint32_t kNegInv = NegInverse();
    static constexpr std::uint64_t kR1 = (std::uint64_t{1} << 32) % P;
    static constexpr std::uint32_t kR2 = static_cast<std::uint32_t>(kR1 * kR1 % P);

    // t * R^-1 mod P, in [0, 2P) for t < P * 2^32.
    static constexpr std::uint32_t Reduce(std::uint64_t t) {
        std::uint32_t m = static_cast<std::uint32_t>(t) * kNegInv;
        return static_cast<std::uint32_t>((t + std::uint64_t{m} * P) >> 32);
    }
    // a * b * R^-1 for a, b < 2P (or any a*b < P * 2^32).
    static constexpr std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
        return Reduce(std::uint64_t{a} * b);
    }
    static constexpr std::uint32_t Canonical(std::uint32_t a) { return a >= P ? a - P : a; }
    static constexpr std::uint32_t ToMontgomery(std::uint32_t a) {
        return Canonical(Mul(a % P, kR2));
    }
    static constexpr std::uint32_t FromMontgomery(std::uint32_t a) { return Canonical(Reduce(a)); }

    // base^e for base in Montgomery form; result in Montgomery form, canonical.
    static constexpr std::uint32_t Power(std::uint32_t base, std::uint64_t e) {
        std::uint32_t result = ToMontgomery(1);
        while (e > 0) {
            if (e & 1) result = Canonical(Mul(result, base));
            base = Canonical(Mul(base, base));
            e >>= 1;
        }
        return result;
    }
};

// The three primes of the product; 3 generates the multiplicative group of each.
using Prime0 = Prime<998244353, 3>;  // 119 * 2^23 + 1
using Prime1 = Prime<469762049, 3>;  // 7 * 2^26 + 1
using Prime2 = Prime<167772161, 3>;  // 5 * 2^25 + 1
inline constexpr std::size_t kMaxLength = std::size_t{1} << 23;

}  // namespace quorvel::kernels::ntt
