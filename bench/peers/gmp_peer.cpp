// GMP as a peer of quorvel-cli, with decimal text in and out: reads two decimal integers from
// files and writes their sum, difference, product or quotient as quorvel-cli's result line without
// grouping. A product ends in ",00" as quorvel-cli writes a product of integers. A quotient
// has the given number of decimals, cut (not rounded): the comma always stands, an exact
// quotient loses the zeros at its end, and a zero dividend gives "0". Plain C calls only, so
// the process loads no C++ runtime and starts as fast as a C program.
//
// Usage: gmp_peer FILE1 OP FILE2 [DECIMALS]     OP: + - * /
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

// Writes the digits of `number` and then `tail`.
void WriteNumber(const mpz_t number, const char* tail) {
    char* digits = mpz_get_str(nullptr, 10, number);
    std::fputs(digits, stdout);
    std::fputs(tail, stdout);
    std::free(digits);
}

// Writes floor(a * 10^decimals / b) with its comma; a is not zero.
void WriteQuotient(mpz_t a, const mpz_t b, unsigned long decimals) {
    mpz_t scale, q;
    mpz_inits(scale, q, nullptr);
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
    mpz_clears(scale, q, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const char op = argc >= 4 ? argv[2][0] : '?';
    if (argc < 4 || argc > 5 || argv[2][1] != '\0' ||
        (op != '+' && op != '-' && op != '*' && op != '/') || (op == '/') != (argc == 5)) {
        std::fprintf(stderr, "usage: gmp_peer FILE1 OP FILE2 [DECIMALS]   (OP: + - * /)\n");
        return 1;
    }
    mpz_t a, b;
    mpz_inits(a, b, nullptr);
    if (!ReadNumber(a, argv[1]) || !ReadNumber(b, argv[3]) || (op == '/' && mpz_sgn(b) == 0)) {
        std::fprintf(stderr, "gmp_peer: two decimal integers, a divisor not zero\n");
        return 1;
    }
    if (op == '+') {
        mpz_add(a, a, b);
        WriteNumber(a, "\n");
    } else if (op == '-') {
        mpz_sub(a, a, b);
        WriteNumber(a, "\n");
    } else if (op == '*') {
        mpz_mul(a, a, b);
        WriteNumber(a, ",00\n");
    } else if (mpz_sgn(a) == 0) {
        std::fputs("0\n", stdout);
    } else {
        WriteQuotient(a, b, std::strtoul(argv[4], nullptr, 10));
    }
    mpz_clears(a, b, nullptr);
    return 0;
}
