// `ddhost run`: runs a method against the simulated device and prints its transcript.
#include "host/run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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


// The read end of the pipe that the interrupt handler writes a byte to.
int interruptPipe[2] = {-1, -1};

void OnInterrupt(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!::write(interruptPipe[1], &byte, 1);
    errno = saved;
}

// The first Ctrl-C becomes a byte on a pipe that the user's prompts watch; the handler then gives
// way to the default, so that a second Ctrl-C ends the tool at once. Answers the pipe's read end, or
// -1 when none could be made (Ctrl-C then ends the tool at once).
int CatchFirstInterrupt() {
    if (interruptPipe[0] < 0 && ::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, nullptr) == 0 ? interruptPipe[0] : -1;
}

// Takes every byte waiting on the interrupt pipe `interrupts`: true when there was one.
bool TakeInterrupts(int interrupts) {
    bool any = false;
    char byte = 0;
    while (::read(interrupts, &byte, 1) == 1) any = true;
    return any;
}

// Lines of a file descriptor, read as they come, with a wait that can end at a given time; a byte on
// `interrupts` (when not -1) is an interrupt. A line is at most ScriptedUser::kMostLineBytes long.
LineSource DescriptorLines(int fd, int interrupts) {
    struct State {
        std::string buffer;
        size_t searched = 0;  // the bytes of the buffer known to hold no line end
        bool ended = false;
    };
    auto state = std::make_shared<State>();
    return [fd, interrupts, state](std::string& line, std::optional<std::chrono::steady_clock::time_point> until) {
        for (;;) {
            if (size_t end = state->buffer.find('\n', state->searched); end != std::string::npos) {
                line = state->buffer.substr(0, end);
                state->buffer.erase(0, end + 1);
                state->searched = 0;
                return InputRead::Line;
            }
            state->searched = state->buffer.size();
            if (state->buffer.size() > ScriptedUser::kMostLineBytes) {
                line = state->buffer.substr(0, ScriptedUser::kMostLineBytes);
                return InputRead::TooLong;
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
            pollfd p[2] = {{fd, POLLIN, 0}, {interrupts, POLLIN, 0}};
            int ready = ::poll(p, interrupts < 0 ? 1 : 2, timeout);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return InputRead::Timeout;
            if (ready > 0 && (p[1].revents & POLLIN) && TakeInterrupts(interrupts)) {
                state->buffer.clear();  // what was typed before the interrupt is dropped, as the terminal drops it
                state->searched = 0;
                return InputRead::Interrupt;
            }
            if (ready > 0 && !(p[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) continue;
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
int ExitStatus(RunEnd end) {
    switch (end) {
        case RunEnd::Ended: return kRunEnded;
        case RunEnd::AbortedByUser: return kRunAbortedByUser;
        case RunEnd::EndedThroughAbortMethods: return kRunEndedThroughAbortMethods;
    }
    return kRunEnded;
}

}  // namespace

int RunMethod(Host& host, const RunOptions& options, const std::vector<std::pair<std::u16string, Variant>>& values) {
    // The device reads the command definitions as the frame's values now make them.
    SimulatedDevice device(host);
    for (const auto& [name, value] : values) device.SetValue(name, value);
    if (!options.emptyFrame) device.ConnectFrame();
    std::optional<ScriptedUser> user;
    if (!options.script.empty()) user = ScriptedUser::FromFile(options.script, device);
    // From here on the first Ctrl-C aborts at the current or next prompt, wherever the answers come from.
    const int interrupts = CatchFirstInterrupt();
    if (!user) {
        const bool terminal = ::isatty(STDIN_FILENO);
        std::cerr << "Answer each prompt with: " << ScriptedUser::kAnswers
                  << (terminal ? " (Ctrl-C or Ctrl-D aborts)\n" : " (the end of input aborts)\n");
        LineSource lines = DescriptorLines(STDIN_FILENO, interrupts);
        user = terminal ? ScriptedUser::AtTerminal(std::move(lines), std::cout, std::cerr, device)
                        : ScriptedUser::Interactive(std::move(lines), std::cerr, device);
    }
    if (interrupts >= 0) user->HearInterrupts([interrupts] { return TakeInterrupts(interrupts); });
    MethodSession session(host, device, *user, options.language,
                          [](const std::string& line) { std::cout << line << std::endl; });
    session.Say(options.emptyFrame ? kEmptyFrame : kFrameReadDevice);
    return ExitStatus(session.Run(FromUtf8(options.method)));
}

}  // namespace qz::host
