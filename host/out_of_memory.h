// Out of memory ends the tool as every error does: one error line on stderr and exit status 1.
#pragma once

namespace qz::host {

// Writes the error line of out of memory to stderr without allocating; answers the exit status of an
// error, 1.
int ReportOutOfMemory() noexcept;

// From now on, a failed allocation that reaches std::terminate (one that leaves a noexcept function,
// a destructor or main) flushes standard output, writes that line and ends the process with status 1.
// Any other reason to terminate ends the process as before.
void EndOnOutOfMemory() noexcept;

}  // namespace qz::host
