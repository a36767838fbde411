// quorvel-cli: the calculator's engine without the window, for scripts and tests.

#include <exception>
#include <iostream>
#include <new>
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
#include "ExitStatus.h"
#include "HeapSetup.h"

namespace {

using namespace quorvel::cli;

int RunSingle(SingleCalculation single) {
    const CalculationResult result = RunCalculation(std::move(single.request));
    const quorvel::MainWindowModel& window = result.window;
    const int status = ExitStatusFor(result.outcome);
    if (result.outcome == quorvel::Outcome::Refused) {
        std::cerr << window.tfSolutionWords.Text << '\n';
    } else if (status != kExitOk) {
        std::cerr << "quorvel-cli: " << window.tfSolutionWords.Text << '\n';
    } else if (single.json) {
        std::cout << ToJsonLine(WindowTextsToJson(window)) << '\n';
    } else {
        std::cout << window.tfSolution.Text << '\n' << window.tfSolutionWords.Text << '\n';
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The same bytes as on Linux: "\n" ends each line, and the window's texts keep their own
    // "\r\n" instead of becoming "\r\r\n". Input lines may end in "\n" or "\r\n" alike.
    for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    try {
        SetUpHeap(InputBytes(argc, argv));
        Command command = ParseCommandLine(argc, argv, std::cout, std::cerr);
        if (const auto* finished = std::get_if<Finished>(&command)) return finished->exitStatus;
        if (std::holds_alternative<BatchRun>(command)) return RunBatch(std::cin, std::cout);
        return RunSingle(std::get<SingleCalculation>(std::move(command)));
    } catch (const std::bad_alloc&) {
        std::cerr << "quorvel-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "quorvel-cli: " << error.what() << '\n';
    }
    return kExitInternal;
}
