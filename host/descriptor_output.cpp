// Output written straight to a file descriptor, remembering why a write failed.
#include "host/descriptor_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qz::host {

namespace {
constexpr size_t kBlockBytes = size_t(1) << 16;
}  // namespace

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd), lineBuffered_(::isatty(fd) == 1), buffer_(kBlockBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Writes out the remainder but leaves the descriptor open; a failure here can no longer be read
// through Error(), so flush beforehand when the outcome matters.
DescriptorOutput::~DescriptorOutput() { Drain(); }

bool DescriptorOutput::Drain() {
    const char* at = pbase();
    const char* end = pptr();
    // A partial write moves `at` on: if 4 of 10 bytes are taken, the next write starts at the
    // fifth. An earlier error skips the loop.
    while (error_ == 0 && at < end) {
        ssize_t n = ::write(fd_, at, size_t(end - at));
        if (n > 0) {
            at += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {  // a descriptor that does not block: wait until it takes more
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, -1);
            continue;
        }
        // A write that takes 0 bytes sets no errno, so EIO keeps error_ nonzero and ends the loop.
        error_ = n < 0 ? errno : EIO;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());  // what could not be written is dropped
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    // Draining first empties the block, which makes room to store c below.
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (lineBuffered_ && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
    const std::streamsize put = std::streambuf::xsputn(data, size);
    if (lineBuffered_ && std::memchr(data, '\n', size_t(put)) && !Drain()) return 0;
    // The base copy may have drained through overflow, so an error yields 0 even when some bytes
    // went out.
    return error_ == 0 ? put : 0;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace qz::host
