// `ddhost run`: runs a method against the simulated device and prints its transcript.
#include "host/run_command.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "host/method_context.h"

namespace qz::host {

int RunMethod(Host& host, const RunOptions& options, const std::vector<std::pair<std::u16string, Variant>>& values) {
    // The device reads the command definitions as the frame's values now make them.
    SimulatedDevice device(host);
    for (const auto& [name, value] : values) device.SetValue(name, value);
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) throw std::runtime_error("cannot read the script '" + options.script + "'");
    } else {
        std::cerr << "Answer each prompt with: ok, choose N, value X or abort\n";
    }
    ScriptedUser user = options.script.empty() ? ScriptedUser::Interactive(std::cin, std::cerr, device)
                                               : ScriptedUser::FromStream(file, options.script, device);
    MethodSession session(host, device, user, options.language,
                          [](const std::string& line) { std::cout << line << std::endl; });
    session.Run(FromUtf8(options.method));
    return 0;
}

}  // namespace qz::host
