// Placeholder kernels: plain schoolbook versions until the fast ones land.
#include "FastKernels.h"

#include <algorithm>
#include <vector>

namespace quorvel::kernels {
namespace {
std::string StripZeros(std::string s) {
    auto nz = s.find_first_not_of('0');
    if (nz == std::string::npos) return "0";
    s.erase(0, nz);
    return s;
}
}  // namespace

std::string AddFast(std::string_view a, std::string_view b) {
    std::string out(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t k = 0; k + 1 < out.size(); ++k) {
        int s = carry + (k < a.size() ? a[a.size() - 1 - k] - '0' : 0) +
                (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        carry = s / 10;
        out[out.size() - 1 - k] = static_cast<char>('0' + s % 10);
    }
    out[0] = static_cast<char>('0' + carry);
    return StripZeros(out);
}

std::string SubtractFast(std::string_view a, std::string_view b) {
    std::string out(a.size(), '0');
    int borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        int d = (a[a.size() - 1 - k] - '0') - borrow - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        borrow = d < 0;
        out[out.size() - 1 - k] = static_cast<char>('0' + d + 10 * borrow);
    }
    return StripZeros(out);
}

std::string MultiplyFast(std::string_view a, std::string_view b) {
    std::vector<int> acc(a.size() + b.size(), 0);
    for (std::size_t x = 0; x < a.size(); ++x)
        for (std::size_t y = 0; y < b.size(); ++y) acc[x + y + 1] += (a[x] - '0') * (b[y] - '0');
    std::string out(acc.size(), '0');
    long carry = 0;
    for (std::size_t k = acc.size(); k-- > 0;) {
        long v = acc[k] + carry;
        out[k] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    return StripZeros(out);
}

std::string DivideFast(std::string_view dividend, std::string_view divisor, std::size_t scale,
                       bool& exact) {
    // Long division by repeated subtraction on the scaled dividend.
    std::string num(dividend);
    num.append(scale, '0');
    std::string d = StripZeros(std::string(divisor));
    std::string rem = "0", quo;
    auto less = [](const std::string& x, const std::string& y) {
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    };
    for (char c : num) {
        rem = StripZeros(rem + c);
        int q = 0;
        while (!less(rem, d)) {
            rem = SubtractFast(rem, d);
            ++q;
        }
        quo.push_back(static_cast<char>('0' + q));
    }
    exact = rem == "0";
    return StripZeros(quo);
}

}  // namespace quorvel::kernels
