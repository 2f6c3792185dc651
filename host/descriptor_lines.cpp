// Lines typed or piped into a method run, read from a file descriptor as prompts need them.
#include "host/descriptor_lines.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

namespace qz::host {

bool TakeInterrupts(int interrupts) {
    bool any = false;
    char byte = 0;
    while (::read(interrupts, &byte, 1) == 1) any = true;
    return any;
}

LineSource DescriptorLines(int fd, int interrupts) {
    struct State {
        std::string buffer;
        size_t searched = 0;  // the bytes of the buffer known to hold no line end
        bool ended = false;
    };
    constexpr size_t kMost = ScriptedUser::kMostLineBytes;
    auto state = std::make_shared<State>();
    // The bytes of the line that the buffer's first `bytes` bytes hold before a line end (LF), the CR
    // of a CR LF end left out: the CR of a CR LF end is the line's end, not counted against the cap.
    auto lineBytes = [state](size_t bytes) { return bytes > 0 && state->buffer[bytes - 1] == '\r' ? bytes - 1 : bytes; };
    return [fd, interrupts, state, lineBytes](std::string& line, std::optional<std::chrono::steady_clock::time_point> until) {
        for (;;) {
            const size_t end = state->buffer.find('\n', state->searched);
            if (end != std::string::npos && lineBytes(end) <= kMost) {
                line = state->buffer.substr(0, end);
                state->buffer.erase(0, end + 1);
                state->searched = 0;
                return InputRead::Line;
            }
            // A line longer than the cap ends reading there, whether or not its end has come.
            if (end != std::string::npos || lineBytes(state->buffer.size()) > kMost) {
                line = state->buffer.substr(0, kMost);
                return InputRead::TooLong;
            }
            state->searched = state->buffer.size();
            if (state->ended) {
                if (state->buffer.empty()) return InputRead::End;
                line = std::exchange(state->buffer, {});
                return InputRead::Line;
            }
            int timeout = -1;
            if (until) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - std::chrono::steady_clock::now());
                timeout = int(std::max<long long>(left.count(), 0));  // at or after the time: a look without waiting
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

}  // namespace qz::host
