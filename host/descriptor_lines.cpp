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
        bool afterCr = false;  // the last line ended with a CR that an LF may still follow (CR LF in two reads)
    };
    constexpr size_t kMost = ScriptedUser::kMostLineBytes;
    auto state = std::make_shared<State>();
    return [fd, interrupts, state](std::string& line, std::optional<std::chrono::steady_clock::time_point> until) {
        for (;;) {
            // The LF of a CR LF whose CR ended the last line is no line of its own.
            if (state->afterCr && !state->buffer.empty()) {
                if (state->buffer[0] == '\n') state->buffer.erase(0, 1);
                state->afterCr = false;
            }
            const LineEnd end = FindLineEnd(state->buffer, state->searched);
            if (end.at != std::string::npos && end.at <= kMost) {
                line = state->buffer.substr(0, end.at);
                state->afterCr = end.bytes == 1 && state->buffer[end.at] == '\r';
                state->buffer.erase(0, end.at + end.bytes);
                state->searched = 0;
                return InputRead::Line;
            }
            // A line longer than the cap ends reading there, whether or not its end has come.
            if (end.at != std::string::npos || state->buffer.size() > kMost) {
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
                state->afterCr = false;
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
