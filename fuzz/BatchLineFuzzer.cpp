// One batch line of quorvel-cli on arbitrary bytes: always exactly one JSON object back,
// either the window's texts or an error, and never a crash.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "BatchMode.h"
#include "DecimalLimit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    for (char& c : line)
        if (c == '\n') c = ' ';  // one line

    const auto request = quorvel::cli::ParseBatchRequest(line);
    if (const auto* r = std::get_if<quorvel::cli::CalculationRequest>(&request)) {
        const auto limit = quorvel::ReadDecimalLimit(r->tfNachkommaStellen);
        if (r->operation == quorvel::Operation::Division && limit && *limit > 3000) return 0;
    }

    std::istringstream in(line + "\n");
    std::ostringstream out;
    if (quorvel::cli::RunBatch(in, out) != 0) std::abort();
    const std::string answer = out.str();
    if (answer.empty() || answer.find('\n') != answer.size() - 1) std::abort();
    const auto object = nlohmann::json::parse(answer, nullptr, false);
    if (!object.is_object()) std::abort();
    const bool isError = object.contains("error");
    if (isError != std::holds_alternative<std::string>(request)) std::abort();
    if (!isError && !object.contains("tfSolutionWords")) std::abort();
    return 0;
}
