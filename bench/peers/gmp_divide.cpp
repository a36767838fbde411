// A quotient on GMP as a peer of quorvel-cli: reads two decimal integers from files, divides
// the first by the second with the given number of decimals, cut (not rounded), and writes
// the quotient as quorvel-cli's result line without grouping: the comma always stands, and
// an exact quotient loses the zeros at its end, and a zero dividend gives "0". Plain C calls only,
// so the process loads no C++ runtime and starts as fast as a C program.
//
// Usage: gmp_divide FILE1 FILE2 DECIMALS
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The file's text without its line end, as a string GMP reads; nullptr when unreadable.
char* ReadDigits(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    char* text = size < 0 ? nullptr : static_cast<char*>(std::malloc(size + 1));
    std::size_t length = text ? std::fread(text, 1, size, file) : 0;
    std::fclose(file);
    if (text == nullptr) return nullptr;
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
    text[length] = '\0';
    return text;
}

bool ReadNumber(mpz_t number, const char* path) {
    char* text = ReadDigits(path);
    const bool ok = text != nullptr && mpz_set_str(number, text, 10) == 0;
    std::free(text);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gmp_divide FILE1 FILE2 DECIMALS\n");
        return 1;
    }
    const unsigned long decimals = std::strtoul(argv[3], nullptr, 10);
    mpz_t a, b, scale, q;
    mpz_inits(a, b, scale, q, nullptr);
    if (!ReadNumber(a, argv[1]) || !ReadNumber(b, argv[2]) || mpz_sgn(b) == 0) {
        std::fprintf(stderr, "gmp_divide: two decimal integers, the second not zero\n");
        return 1;
    }
    if (mpz_sgn(a) == 0) {
        std::fputs("0\n", stdout);
        return 0;
    }
    // q = floor(a * 10^decimals / b)
    mpz_ui_pow_ui(scale, 10, decimals);
    mpz_mul(a, a, scale);
    mpz_tdiv_q(q, a, b);

    // Digits with room for leading zeros up to "0,", the comma and the line end.
    const std::size_t room = mpz_sizeinbase(q, 10) + decimals + 4;
    char* digits = static_cast<char*>(std::malloc(room));
    mpz_get_str(digits, 10, q);
    std::size_t length = std::strlen(digits);
    if (length <= decimals) {
        const std::size_t zeros = decimals + 1 - length;
        std::memmove(digits + zeros, digits, length);
        std::memset(digits, '0', zeros);
        length += zeros;
    }
    // Zeros at the end go only when the division came out exact.
    std::size_t kept = decimals;
    if (kept > 0 && digits[length - 1] == '0' && mpz_divisible_p(a, b)) {
        while (kept > 0 && digits[length - 1] == '0') {
            --kept;
            --length;
        }
    }
    std::memmove(digits + length - kept + 1, digits + length - kept, kept);
    digits[length - kept] = ',';
    digits[length + 1] = '\n';
    std::fwrite(digits, 1, length + 2, stdout);
    std::free(digits);
    mpz_clears(a, b, scale, q, nullptr);
    return 0;
}
