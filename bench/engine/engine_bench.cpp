// Time of one calculation through Engine::Calculate, as "Calc!" runs it: the operands are
// typed into the fields of a window in its start state (operation chosen, "100" decimals),
// then the whole run reads, aligns, computes, formats, measures and words the result.
// Sizes: 1,000 and 16,380 digits for all four operations, 32,762 digits for all but the
// multiplication (the largest operands the help texts announce).
//
// Run:  cmake --build build --target engine_bench && ./build/bench/engine/engine_bench
// The "TypeOperands" rows time the copying of the operands into the fields alone; it is part
// of every other row and is the floor that the short runs are measured against.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Engine.h"

namespace {

using quorvel::Engine;
using quorvel::MainWindowModel;
using quorvel::Operation;

// A number of exactly `digits` digits without a leading zero.
std::string RandomNumber(std::size_t digits, std::mt19937& random) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> leading(1, 9);
    std::string number(digits, '0');
    for (std::size_t pos = 0; pos < digits; ++pos) {
        number[pos] = static_cast<char>('0' + (pos == 0 ? leading(random) : digit(random)));
    }
    return number;
}

struct Operands {
    std::string first;
    std::string second;
};

Operands RandomOperands(std::size_t digits) {
    std::mt19937 random(static_cast<unsigned>(digits));
    Operands operands;
    operands.first = RandomNumber(digits, random);
    operands.second = RandomNumber(digits, random);
    return operands;
}

void BM_Calculate(benchmark::State& state, Operation operation) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    const Operands operands = RandomOperands(digits);
    MainWindowModel window;
    Engine engine(window);
    quorvel::SelectOperation(window, operation);
    engine.ShowOperation();
    quorvel::Outcome outcome = quorvel::Outcome::Shown;
    for (auto _ : state) {
        // Calculate writes the display form back into the fields: type the numbers anew.
        window.tfInput1.Text = operands.first;
        window.tfInput2.Text = operands.second;
        outcome = engine.Calculate();
        benchmark::DoNotOptimize(window.tfSolution.Text.data());
    }
    if (outcome != quorvel::Outcome::Shown)
        state.SkipWithError(window.tfSolutionWords.Text.c_str());
    state.counters["digits"] = static_cast<double>(digits);
    state.counters["result_chars"] = static_cast<double>(window.tfSolution.Text.size());
}

void BM_TypeOperands(benchmark::State& state) {
    const Operands operands = RandomOperands(static_cast<std::size_t>(state.range(0)));
    MainWindowModel window;
    for (auto _ : state) {
        window.tfInput1.Text = operands.first;
        window.tfInput2.Text = operands.second;
        benchmark::DoNotOptimize(window.tfInput1.Text.data());
        benchmark::DoNotOptimize(window.tfInput2.Text.data());
    }
}

constexpr int kShort = 1'000;
constexpr int kMultiplyMax = 16'380;
constexpr int kAddDivideMax = 32'762;

BENCHMARK(BM_TypeOperands)->Arg(kShort)->Arg(kMultiplyMax)->Arg(kAddDivideMax);
BENCHMARK_CAPTURE(BM_Calculate, Addition, Operation::Addition)
    ->Arg(kShort)
    ->Arg(kMultiplyMax)
    ->Arg(kAddDivideMax)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Subtraktion, Operation::Subtraktion)
    ->Arg(kShort)
    ->Arg(kMultiplyMax)
    ->Arg(kAddDivideMax)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Multiplikation, Operation::Multiplikation)
    ->Arg(kShort)
    ->Arg(kMultiplyMax)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Division, Operation::Division)
    ->Arg(kShort)
    ->Arg(kMultiplyMax)
    ->Arg(kAddDivideMax)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
