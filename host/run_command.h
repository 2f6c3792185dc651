// `ddhost run`: runs a method against the simulated device and prints its transcript.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/variable_types.h"

namespace qz::host {

// What the command line asks of a run.
struct RunOptions {
    std::string method;
    std::string script;  // empty: answers come from the terminal
    std::string language = "en";
    bool emptyFrame = false;  // the frame has read nothing from the device
};

// The exit status of a run by how it ended (an error exits 1, a usage error 2).
constexpr int kRunEnded = 0;
constexpr int kRunAbortedByUser = 3;
constexpr int kRunEndedThroughAbortMethods = 4;

// Runs the method with a simulated device that holds `values` too (the frame holds them already)
// and that the frame has read, unless asked for an empty frame; the device checks the values it is
// given with `check`. Answers the exit status of how it ended. Errors raise. Wherever the answers
// come from (a terminal, a pipe or a script), the first Ctrl-C aborts at the current or next prompt
// as an abort answer does; a second one ends the tool at once.
int RunMethod(Host& host, ValueCheck& check, const RunOptions& options,
              const std::vector<std::pair<std::u16string, Variant>>& values);

}  // namespace qz::host
