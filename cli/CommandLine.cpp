#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "ExitStatus.h"
#include "NumberArgument.h"
#include "QuorvelVersion.h"

namespace quorvel::cli {
namespace {

constexpr const char* kDescription =
    "quorvel-cli - the Quorvel calculator without its window\n"
    "\n"
    "Usage:\n"
    "  quorvel-cli [--group] [--decimals N] [--json] NUMBER1 OP NUMBER2\n"
    "  quorvel-cli --batch < requests.jsonl\n"
    "\n"
    "Runs one calculation as the window does and prints the result field on the first line\n"
    "and the words box after it (the words may hold line breaks of their own).";

constexpr const char* kFooter =
    "Numbers are typed as in the window: \",\" is the decimal comma, \".\" a thousands dot,\n"
    "an optional leading \"-\" (1.234,5  -0,25  007). @FILE reads the number from FILE; one\n"
    "final line end is dropped. A number that begins with \"-\" and a digit may be given as\n"
    "it is (quorvel-cli -5 + 3); put \"--\" in front of numbers such as \"-,5\".\n"
    "OP is one of  +  -  *  /  (quote * for the shell).\n"
    "\n"
    "--batch reads one JSON object per line from standard input with the keys tfInput1,\n"
    "tfInput2, op, chkTausender (0 or 1) and tfNachkommaStellen (text); a missing key keeps\n"
    "the window's start value (op \"+\", \"100\" decimals). Each line runs on a fresh window\n"
    "and gives one JSON line with tfInput1, tfInput2, tfSolution, tfRest, tfSolutionWords,\n"
    "lbLength1, lbLength2, lbLengthSolution and lbLengthRest, or {\"line\": n, \"error\": ...}\n"
    "for a line that is not a valid request.\n"
    "\n"
    "Exit status:\n"
    "  0  done; also after a division by zero and for batch lines answered with \"error\"\n"
    "  1  wrong arguments, or an @FILE or standard input that cannot be read\n"
    "  2  a number was refused; the window's message is on standard error\n"
    "  3  unexpected failure, such as running out of memory";

// The one-line reason for a parse error, with a hint where CLI11's own text is not enough.
std::string ExplainParseError(const CLI::ParseError& error) {
    std::string reason = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        reason += " (put \"--\" in front of numbers such as \"-,5\")";
    }
    return reason;
}

Finished Fail(std::ostream& err, const std::string& reason) {
    err << "quorvel-cli: " << reason << "; see quorvel-cli --help\n";
    return Finished{kExitUsageOrFile};
}

}  // namespace

Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "quorvel-cli");
    app.footer(kFooter);
    app.set_version_flag("--version", std::string("quorvel-cli ") + version::kText,
                         "print the version and exit");

    bool batch = false;
    bool json = false;
    bool group = false;
    std::string decimals;
    std::vector<std::string> arguments;
    auto* batchFlag = app.add_flag("--batch", batch, "read JSON requests from standard input");
    auto* groupFlag = app.add_flag("--group", group, "tick \"Tausender gruppieren\"");
    auto* decimalsOption = app.add_option(
        "--decimals", decimals, "text of the division's decimal-place limit (default \"100\")");
    auto* jsonFlag = app.add_flag("--json", json, "print the window's texts as one JSON object");
    auto* argumentsOption =
        app.add_option("NUMBER1 OP NUMBER2", arguments, "the calculation, e.g.  1.234,5 / 7");
    batchFlag->excludes(groupFlag)->excludes(decimalsOption)->excludes(jsonFlag);
    batchFlag->excludes(argumentsOption);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return Finished{kExitOk};
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        return Finished{kExitOk};
    } catch (const CLI::ParseError& error) {
        return Fail(err, ExplainParseError(error));
    }

    if (batch) return BatchRun{};
    if (arguments.size() != 3) {
        return Fail(err, "expected NUMBER1 OP NUMBER2, got " + std::to_string(arguments.size()) +
                             " argument(s)");
    }
    SingleCalculation single;
    single.json = json;
    const auto operation = OperationFromSymbol(arguments[1]);
    if (!operation) return Fail(err, "unknown operation \"" + arguments[1] + "\" (use + - * /)");
    single.request.operation = *operation;
    single.request.chkTausender = group ? 1 : 0;
    if (decimalsOption->count() > 0) single.request.tfNachkommaStellen = decimals;
    for (auto [argument, field] : {std::pair{&arguments[0], &single.request.tfInput1},
                                   std::pair{&arguments[2], &single.request.tfInput2}}) {
        auto number = ReadNumberArgument(*argument);
        if (const auto* error = std::get_if<NumberError>(&number)) {
            return Fail(err, error->message);
        }
        *field = std::move(std::get<NumberText>(number).text);
    }
    return single;
}

}  // namespace quorvel::cli
