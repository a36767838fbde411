#pragma once
// The calculator's cases as the window shows them, one a line in window-texts.jsonl:
//   {"case": name, "in": request as quorvel-cli --batch reads it, "outcome": how the run ends,
//    "out": the window's texts}
// The engine tests run every case in-process, the CLI tests through quorvel-cli --batch; the
// texts of messages and words are written out here and nowhere else in the tests.

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cases {

struct WindowCase {
    std::size_t index;        // position in the file, from 0
    std::string name;         // unique, e.g. "quotient: 1 / 3"
    nlohmann::json request;   // "in"
    std::string outcome;      // the engine's Outcome by name: "Shown", "Refused", ...
    nlohmann::json expected;  // "out": the text of each field after the run
};

inline void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

inline const std::vector<WindowCase>& AllWindowCases() {
    static const std::vector<WindowCase> cases = [] {
        std::vector<WindowCase> loaded;
        std::ifstream file(QUORVEL_WINDOW_CASES);
        for (std::string line; std::getline(file, line);) {
            if (line.empty()) continue;
            const auto entry = nlohmann::json::parse(line);
            loaded.push_back({loaded.size(), entry.at("case"), entry.at("in"), entry.at("outcome"),
                              entry.at("out")});
        }
        if (loaded.empty()) throw std::runtime_error("no cases in " QUORVEL_WINDOW_CASES);
        return loaded;
    }();
    return cases;
}

// The case of that name, for a test that quotes its texts.
inline const WindowCase& WindowCaseNamed(std::string_view name) {
    for (const WindowCase& c : AllWindowCases())
        if (c.name == name) return c;
    throw std::out_of_range("no window case \"" + std::string(name) + "\"");
}

// A GoogleTest name for the case: its position and its name in letters and digits.
inline std::string TestNameOf(const WindowCase& c) {
    std::string name = "c" + std::to_string(c.index) + "_";
    for (char ch : c.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

}  // namespace quorvel::cases
