// `ddhost run`: runs a method against the simulated device and prints its transcript.
#include "host/run_command.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <memory>

#include "host/descriptor_lines.h"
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
// -1 when none could be made (Ctrl-C then ends the tool at once) or when the tool was started with
// Ctrl-C ignored (a background job of a shell script): it stays ignored, as its parent asked.
int CatchFirstInterrupt() {
    struct sigaction inherited {};
    if (::sigaction(SIGINT, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return -1;
    if (interruptPipe[0] < 0 && ::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, nullptr) == 0 ? interruptPipe[0] : -1;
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

int RunMethod(Host& host, ValueCheck& check, const RunOptions& options,
              const std::vector<std::pair<std::u16string, Variant>>& values) {
    // The device reads the command definitions as the frame's values now make them.
    SimulatedDevice device(host, check);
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
    const RunEnd end = session.Run(FromUtf8(options.method));
    // A script that ends with lines it never used was written for another way through the method.
    // That is said only once the transcript is written: output that failed ends with its error alone.
    if (!std::cout.flush()) return ExitStatus(end);
    if (const std::string unused = user->LeftUnused(); !unused.empty()) std::cerr << unused << std::endl;
    return ExitStatus(end);
}

}  // namespace qz::host
