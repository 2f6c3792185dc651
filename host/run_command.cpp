// `ddhost run`: runs a method against the simulated device and prints its transcript.
#include "host/run_command.h"

#include <fstream>
#include <iostream>

#include "host/method_context.h"

namespace qz::host {

RunCommand::RunCommand(CLI::App& app) {
    command_ = app.add_subcommand("run", "run a method against a simulated device and print what happens");
    command_->add_option("method", method_, "method identifier")->required();
    command_->add_option("--script", script_, "answers and device replies, one per line (default: read the terminal)");
    command_->add_option("--lang", language_, "language of the prompts")->check(CLI::IsMember({"en", "de", "fr", "kt"}));
    command_->add_option("--set", sets_, "a value the frame and the device hold, NAME=VALUE (repeatable)")->allow_extra_args(false);
}

int RunCommand::Execute(Host& host) {
    host.RegisterAll();
    std::vector<std::pair<Entry*, Variant>> values;
    for (const std::string& s : sets_) {
        size_t eq = s.find('=');
        if (eq == std::string::npos || eq == 0) throw CLI::ValidationError("--set", "expected NAME=VALUE, got '" + s + "'");
        Entry* var = host.FindEntry(FromUtf8(s.substr(0, eq)), ITEM_VARIABLE);
        if (!var) throw std::runtime_error("no variable named '" + s.substr(0, eq) + "'");
        values.emplace_back(var, ParseValue(s.substr(eq + 1)));
        host.SetValue(*var, values.back().second);
    }
    // The device reads the command definitions as the frame's values now make them.
    SimulatedDevice device(host);
    for (const auto& [var, value] : values) device.SetValue(var->name, value);
    std::ifstream file;
    if (!script_.empty()) {
        file.open(script_);
        if (!file) throw std::runtime_error("cannot read the script '" + script_ + "'");
    } else {
        std::cerr << "Answer each prompt with: ok, choose N, value X or abort\n";
    }
    ScriptedUser user = script_.empty() ? ScriptedUser::Interactive(std::cin, std::cerr, device)
                                        : ScriptedUser::FromStream(file, script_, device);
    MethodSession session(host, device, user, language_, [](const std::string& line) { std::cout << line << std::endl; });
    session.Run(FromUtf8(method_));
    return 0;
}

}  // namespace qz::host
