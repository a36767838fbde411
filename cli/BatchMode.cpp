/*
 * Turns each input line into a calculation request or an error text, runs each request on a fresh
 * window, and writes one JSON line per input line, in input order. ParseBatchRequest checks each
 * key's type and value and stops at the first bad one. RunBatch answers a bad line with a {"line",
 * "error"} object and carries on. A Stopped outcome or an undelivered write ends the loop at once
 * with its own exit status. Otherwise the input stream's state at the end decides between a usage
 * status and success.
 */
#include "BatchMode.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <utility>

#include "CtrlC.h"
#include "ExitStatus.h"
#include "ResultOutput.h"
#include "WatchedCalculation.h"

namespace quorvel::cli {
namespace {

using Json = nlohmann::json;

std::string MustBeString(const std::string& key) {
    return "\"" + key + "\" must be a string";
}

}  // namespace

std::variant<CalculationRequest, std::string> ParseBatchRequest(std::string_view line) {
    Json object;
    try {
        object = Json::parse(line);
    } catch (const Json::exception& e) {  // malformed, or a number beyond a double ("7e873")
        return std::string("not valid JSON: ") + e.what();
    }
    // Valid JSON that is not an object, such as [1] or "x", is refused here before any key is
    // read.
    if (!object.is_object()) return std::string("not a JSON object");

    CalculationRequest request;
    for (const auto& [key, value] : object.items()) {
        if (key == "tfInput1" || key == "tfInput2" || key == "tfNachkommaStellen") {
            if (!value.is_string()) return MustBeString(key);
            // One reference to the chosen field lets a single get<std::string> serve all three
            // text keys.
            std::string& field = key == "tfInput1"   ? request.tfInput1
                                 : key == "tfInput2" ? request.tfInput2
                                                     : request.tfNachkommaStellen;
            field = value.get<std::string>();
        } else if (key == "op") {
            if (!value.is_string()) return MustBeString(key);
            const auto symbol = value.get<std::string>();
            const auto operation = OperationFromSymbol(symbol);
            if (!operation) return "unknown op \"" + symbol + "\" (use + - * /)";
            request.operation = *operation;
        } else if (key == "chkTausender") {
            // is_number_integer refuses true, 1.0 and "1", and the comparison then refuses
            // integers such as 2 or -1.
            if (!value.is_number_integer() || (value != 0 && value != 1)) {
                return std::string("\"chkTausender\" must be 0 or 1");
            }
            request.chkTausender = value.get<int>();
        } else {
            // A misspelt key would silently fall back to a start value; refuse it instead.
            return "unknown key \"" + key + "\"";
        }
    }
    // Keys that were not given keep the CalculationRequest defaults, so {} runs the window's start
    // values.
    return request;
}

int RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
    std::string line;
    // Every line counts, empty ones too: an empty line fails to parse and is answered with an
    // error of its own.
    for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
        auto parsed = ParseBatchRequest(line);
        std::string answer;
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            answer = ToJsonLine({{"line", lineNumber}, {"error", *error}});
        } else {
            auto request = std::get<CalculationRequest>(std::move(parsed));
            CalculationResult result;
            if (options.watched) {
                // The catcher lives only for this one calculation, and its constructor clears the
                // flag. Between lines the default SIGINT handling is back in place.
                const CtrlCCatcher ctrlC;
                result = RunWatched(std::move(request), options.display);
            } else {
                result = RunCalculation(std::move(request));
            }
            // Nothing is written for the stopped line, but answers already written for earlier
            // lines remain.
            if (result.outcome == Outcome::Stopped) return kExitInterrupted;
            answer = ToJsonLine(WindowTextsToJson(result));
        }
        // Clearing errno means any error number read after the write comes from this write.
        errno = 0;
        out << answer << '\n';
        int errorNumber = 0;
        if (!Delivered(out, errorNumber)) {
            if (options.err != nullptr) *options.err << WriteFailureMessage(errorNumber) << '\n';
            return kExitWriteFailed;
        }
    }
    // The end of input is normal; only a read error (badbit) turns the run into the usage/file
    // status.
    return in.bad() ? kExitUsageOrFile : kExitOk;
}

}  // namespace quorvel::cli
