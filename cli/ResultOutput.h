#pragma once
// What quorvel-cli writes on standard output, and the check that it arrived.

#include <iosfwd>
#include <string>

#include "CalculationRunner.h"
#include "CommandLine.h"

namespace quorvel::cli {

// The result of a finished calculation in the chosen form. Called only once the calculation
// is complete, so that a run that fails leaves nothing half-written.
void WriteResult(const CalculationResult& result, OutputForm form, std::ostream& out);

// Flushes `out`: false when a write failed (a full disk, a closed pipe). Clear errno before
// the first write, so that `errorNumber` then says why.
bool Delivered(std::ostream& out, int& errorNumber);

// The one line on standard error for output that did not arrive.
std::string WriteFailureMessage(int errorNumber);

}  // namespace quorvel::cli
