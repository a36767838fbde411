#include "NumberArgument.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorvel::cli {
namespace {

void DropOneLineEnd(std::string& text) {
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
}

}  // namespace

std::variant<NumberText, NumberError> ReadNumberArgument(const std::string& argument) {
    if (!argument.starts_with('@')) return NumberText{argument};

    const std::filesystem::path path = argument.substr(1);
    const std::string shown = "\"" + path.string() + "\"";
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return NumberError{"cannot read " + shown + ": it is a directory"};
    }
    if (!std::filesystem::exists(path, error)) {
        return NumberError{"cannot read " + shown + ": no such file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return NumberError{"cannot open " + shown};
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return NumberError{"error while reading " + shown};
    DropOneLineEnd(text);
    return NumberText{std::move(text)};
}

}  // namespace quorvel::cli
