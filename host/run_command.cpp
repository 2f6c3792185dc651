// `ddhost run`: runs a method against the simulated device and prints its transcript.
#include "host/run_command.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <memory>

#include "host/method_context.h"

namespace qz::host {

namespace {
// The transcript's first line: what the frame holds as the run starts.
constexpr char kFrameReadDevice[] = "The frame has read the device: it holds the device's values";
constexpr char kEmptyFrame[] = "The frame has read nothing: it holds only the values given with --set";

// Lines of a file descriptor, read as they come, with a wait that can end at a given time.
LineSource DescriptorLines(int fd) {
    struct State {
        std::string buffer;
        bool ended = false;
    };
    auto state = std::make_shared<State>();
    return [fd, state](std::string& line, std::optional<std::chrono::steady_clock::time_point> until) {
        for (;;) {
            if (size_t end = state->buffer.find('\n'); end != std::string::npos) {
                line = state->buffer.substr(0, end);
                state->buffer.erase(0, end + 1);
                return InputRead::Line;
            }
            if (state->ended) {
                if (state->buffer.empty()) return InputRead::End;
                line = std::exchange(state->buffer, {});
                return InputRead::Line;
            }
            int timeout = -1;
            if (until) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - std::chrono::steady_clock::now());
                if (left.count() <= 0) return InputRead::Timeout;
                timeout = int(left.count());
            }
            pollfd p{fd, POLLIN, 0};
            int ready = ::poll(&p, 1, timeout);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return InputRead::Timeout;
            char chunk[4096];
            ssize_t n = ready < 0 ? -1 : ::read(fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                state->ended = true;  // the end of input, or input that cannot be read any more
                continue;
            }
            state->buffer.append(chunk, size_t(n));
        }
    };
}
}  // namespace

int RunMethod(Host& host, const RunOptions& options, const std::vector<std::pair<std::u16string, Variant>>& values) {
    // The device reads the command definitions as the frame's values now make them.
    SimulatedDevice device(host);
    for (const auto& [name, value] : values) device.SetValue(name, value);
    if (!options.emptyFrame) device.ConnectFrame();
    std::optional<ScriptedUser> user;
    if (!options.script.empty()) {
        user = ScriptedUser::FromFile(options.script, device);
    } else if (::isatty(STDIN_FILENO)) {
        std::cerr << "Answer each prompt with: ok, choose N, value X or abort (Ctrl-D aborts)\n";
        user = ScriptedUser::AtTerminal(DescriptorLines(STDIN_FILENO), std::cout, std::cerr, device);
    } else {
        std::cerr << "Answer each prompt with: ok, choose N, value X or abort\n";
        user = ScriptedUser::Interactive(std::cin, std::cerr, device);
    }
    MethodSession session(host, device, *user, options.language,
                          [](const std::string& line) { std::cout << line << std::endl; });
    session.Say(options.emptyFrame ? kEmptyFrame : kFrameReadDevice);
    session.Run(FromUtf8(options.method));
    return 0;
}

}  // namespace qz::host
