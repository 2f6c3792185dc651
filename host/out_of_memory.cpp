// Out of memory ends the tool as every error does: one error line on stderr and exit status 1.
#include "host/out_of_memory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string_view>

namespace qz::host {

namespace {

// The line as every error line reads, written out in full, since there may be no room to make it.
constexpr std::string_view kOutOfMemoryLine = "ddhost: error 0x8007000E (ddhost): out of memory\n";
constexpr int kErrorStatus = 1;

std::terminate_handler previousHandler = nullptr;

// Whether the exception being handled is a failed allocation. Throwing it again allocates nothing.
bool HandlingOutOfMemory() noexcept {
    if (!std::current_exception()) return false;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void OnTerminate() {
    if (HandlingOutOfMemory()) {
        std::cout.flush();  // what was printed stays; the stream's buffer is its own, nothing is allocated
        ReportOutOfMemory();
        ::_exit(kErrorStatus);
    }
    if (previousHandler) previousHandler();
    std::abort();
}

}  // namespace

int ReportOutOfMemory() noexcept {
    std::string_view rest = kOutOfMemoryLine;
    while (!rest.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(size_t(n));
    }
    return kErrorStatus;
}

void EndOnOutOfMemory() noexcept {
    std::terminate_handler previous = std::set_terminate(OnTerminate);
    if (previous != OnTerminate) previousHandler = previous;
}

}  // namespace qz::host
