// `ddhost run`: runs a method against the simulated device and prints its transcript.
#pragma once
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "host/host.h"

namespace qz::host {

class RunCommand {
public:
    // Adds the subcommand and its options to the tool.
    explicit RunCommand(CLI::App& app);
    bool Parsed() const { return command_->parsed(); }
    // Runs the method; answers the exit code. Errors raise.
    int Execute(Host& host);

private:
    CLI::App* command_;
    std::string method_;
    std::string script_;
    std::string language_ = "en";
    std::vector<std::string> sets_;
};

}  // namespace qz::host
