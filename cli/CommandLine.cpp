/*
 * Parses the arguments with CLI11 into one of three commands: Finished (help, version or any
 * error), BatchRun, or SingleCalculation with both number texts already read. Every error passes
 * through Fail, which writes one line to err and gives the usage status. The checks run in a fixed
 * order: parsing, help, version, batch conflicts, the output-form conflict, the argument count, a
 * doubled @-, the operation, and then each number through ReadNumberArgument. Numbers are read
 * last, so any earlier error returns before a file or standard input is touched.
 */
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

// Written by hand, so that it reads as one text and help2man makes a manual page of it:
// "Usage:" and "or:" become the synopsis, each "Heading:" a section of its own.
constexpr std::string_view kHelp =
    R"(Usage: quorvel-cli [OPTION]... NUMBER1 OP NUMBER2
  or:  quorvel-cli [--quiet] --batch < REQUESTS
Calculate exactly with decimal numbers of almost any length, as the Quorvel window does:
print the result on the first line and its German words after it (the words may hold
line breaks of their own).

NUMBER1 and NUMBER2 are written as in the window: "," is the decimal comma, "." a
thousands dot, and a leading "-" makes a number negative (1.234,5  -0,25  007). A number
that begins with "-" and a digit may stand as it is (quorvel-cli -5 + 3); put "--" in
front of numbers such as "-,5". @FILE reads a number from FILE, and @- reads one from
standard input (for one of the two numbers); one final line end is dropped.
OP is one of  +  -  *  /  (quote * for the shell).

Options:
      --group          group the result's digits in thousands ("Tausender gruppieren")
      --decimals=N     decimal places of a division, as typed into the window
                       (default 100)

Output:
      --result-only    print the result alone, without its words
      --json           print every text of the window and the outcome as one JSON object
      --quiet          show no progress; without it, a calculation that runs longer than
                       a second shows how far it is on standard error, if that is a terminal

Batch mode:
      --batch          read requests from standard input, one JSON object a line, and
                       answer each with one JSON line
  Each request may have the keys tfInput1, tfInput2, op, chkTausender (0 or 1) and
  tfNachkommaStellen (text); a missing key keeps the window's start value (op "+", "100"
  decimals). Each line runs on a fresh window and is answered with one JSON line holding
  tfInput1, tfInput2, tfSolution, tfRest, tfSolutionWords, lbLength1, lbLength2,
  lbLengthSolution, lbLengthRest and outcome (Shown, DivisionByZero, Refused, OutOfMemory
  or Failed), or with {"line": n, "error": ...} for a line that is not a valid request.
  --json prints the same object for one calculation.

Other:
  -h, --help           print this help and exit
      --version        print the version and exit

Exit status:
  0    done; also after a division by zero and for batch lines answered with "error"
  1    wrong arguments, or an @FILE or standard input that cannot be read or holds no
       number text
  2    a number was refused; the window's message is on standard error
  3    unexpected failure, such as running out of memory
  4    the result could not be written, as on a full disk or into a closed pipe
  130  stopped by Ctrl+C
)";

// The one-line reason for a parse error, with a hint where CLI11's own text is not enough.
std::string ExplainParseError(const CLI::ParseError& error) {
    // CLI11 raises ExtrasError for arguments it could not place, and the hint points to "--" as
    // the way to pass them as numbers.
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

std::string_view HelpText() {
    return kHelp;
}

Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("", "quorvel-cli");
    // Called with no arguments, set_help_flag removes CLI11's own help flag, so -h and --help can
    // be added below as plain flags.
    app.set_help_flag();  // the help is kHelp, not CLI11's
    bool help = false;
    bool version = false;
    bool batch = false;
    bool json = false;
    bool resultOnly = false;
    bool quiet = false;
    bool group = false;
    // Kept as text and passed on unparsed, as if typed into the decimals field. Checking the value
    // is left to the calculation.
    std::string decimals;
    std::vector<std::string> arguments;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_flag("--batch", batch);
    app.add_flag("--group", group);
    // Kept so that count() can tell whether --decimals was given at all, even with an empty value.
    auto* decimalsOption = app.add_option("--decimals", decimals);
    app.add_flag("--json", json);
    app.add_flag("--result-only", resultOnly);
    app.add_flag("--quiet", quiet);
    // Collects every positional argument. The count is checked later, so a wrong count gets this
    // file's own message.
    app.add_option("NUMBER1 OP NUMBER2", arguments);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Fail(err, ExplainParseError(error));
    }
    // Help is checked before version, so a line with both prints the help. A parse error beats
    // both.
    if (help) {
        out << kHelp;
        return Finished{kExitOk};
    }
    if (version) {
        out << "quorvel-cli " << version::kText << '\n';
        return Finished{kExitOk};
    }

    if (batch) {
        // Batch accepts --quiet alone; for example, "--batch 1 + 2" fails here because arguments
        // is not empty.
        if (group || json || resultOnly || decimalsOption->count() > 0 || !arguments.empty())
            return Fail(err, "--batch takes its requests from standard input, and only --quiet");
        return BatchRun{quiet};
    }
    if (json && resultOnly) return Fail(err, "--json and --result-only exclude each other");
    // For example, "1 +" gives "got 2 argument(s)".
    if (arguments.size() != 3) {
        return Fail(err, "expected NUMBER1 OP NUMBER2, got " + std::to_string(arguments.size()) +
                             " argument(s)");
    }
    // Checked before either number is read, so standard input is never consumed for a call that
    // will fail anyway.
    if (ReadsStandardInput(arguments[0]) && ReadsStandardInput(arguments[2]))
        return Fail(err, "only one of the two numbers can be read from standard input (@-)");
    SingleCalculation single;
    single.form = json         ? OutputForm::Json
                  : resultOnly ? OutputForm::ResultOnly
                               : OutputForm::ResultAndWords;
    // Both non-JSON forms leave the words box empty for the caller. JSON keeps the window's own
    // words text.
    single.request.wordsToCaller = !json;
    single.quiet = quiet;
    // The operation is checked before any number is read, so a bad OP fails without opening an
    // @FILE.
    const auto operation = OperationFromSymbol(arguments[1]);
    if (!operation) return Fail(err, "unknown operation \"" + arguments[1] + "\" (use + - * /)");
    single.request.operation = *operation;
    single.request.chkTausender = group ? 1 : 0;
    // Without --decimals, the request keeps the start window's decimals text.
    if (decimalsOption->count() > 0) single.request.tfNachkommaStellen = decimals;
    // The first number that fails returns at once, so the second number is then never read.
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
