// quorvel-cli: the calculator's engine without the window, for scripts and tests.

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <utility>
#include <variant>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "BatchMode.h"
#include "CalculationRunner.h"
#include "CommandLine.h"
#include "CtrlC.h"
#include "ExitStatus.h"
#include "HeapSetup.h"
#include "LongRunHeap.h"
#include "ResultOutput.h"
#include "WatchedCalculation.h"

namespace {

using namespace quorvel::cli;

ProgressDisplay ProgressFor(bool quiet) {
    ProgressDisplay display;
    if (!quiet && StandardErrorIsTerminal()) display.out = &std::cerr;
    return display;
}

// `ctrlC` has caught Ctrl+C from before the numbers were read; it is let go before the result
// is written, so that Ctrl+C then ends the process as usual.
int RunSingle(SingleCalculation single, std::optional<CtrlCCatcher>& ctrlC) {
    const CalculationResult result =
        RunWatched(std::move(single.request), ProgressFor(single.quiet));
    ctrlC.reset();
    const quorvel::MainWindowModel& window = result.window;
    const int status = ExitStatusFor(result.outcome);
    if (result.outcome == quorvel::Outcome::Stopped) return status;
    if (result.outcome == quorvel::Outcome::Refused) {
        std::cerr << window.tfSolutionWords.Text << '\n';
        return status;
    }
    if (status != kExitOk) {
        std::cerr << "quorvel-cli: " << window.tfSolutionWords.Text << '\n';
        return status;
    }
    errno = 0;
    WriteResult(result, single.form, std::cout);
    int errorNumber = 0;
    if (!Delivered(std::cout, errorNumber)) {
        std::cerr << WriteFailureMessage(errorNumber) << '\n';
        return kExitWriteFailed;
    }
    return status;
}

int RunBatchFromStandardInput(BatchRun batch) {
    BatchOptions options;
    options.watched = true;
    options.display = ProgressFor(batch.quiet);
    options.err = &std::cerr;
    return RunBatch(std::cin, std::cout, options);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The same bytes as on Linux: "\n" ends each line, and the window's texts keep their own
    // "\r\n" instead of becoming "\r\r\n". Input lines may end in "\n" or "\r\n" alike.
    for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    IgnoreBrokenPipes();
    try {
        quorvel::heap::KeepFreedBuffers();
        quorvel::heap::PrepareForLongNumbers(InputBytes(argc, argv));
        // Ctrl+C while a number is read from standard input stops quorvel-cli as well.
        std::optional<CtrlCCatcher> ctrlC;
        ctrlC.emplace();
        Command command = ParseCommandLine(argc, argv, std::cout, std::cerr);
        if (CtrlCCatcher::Pressed()) return kExitInterrupted;
        if (const auto* finished = std::get_if<Finished>(&command)) return finished->exitStatus;
        if (const auto* batch = std::get_if<BatchRun>(&command)) {
            ctrlC.reset();  // each batch line catches it for its own calculation
            return RunBatchFromStandardInput(*batch);
        }
        return RunSingle(std::get<SingleCalculation>(std::move(command)), ctrlC);
    } catch (const std::bad_alloc&) {
        std::cerr << "quorvel-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "quorvel-cli: " << error.what() << '\n';
    }
    return kExitInternal;
}
