// Output written straight to a file descriptor, remembering why a write failed.
#pragma once
#include <streambuf>
#include <vector>

namespace qz::host {

// A stream buffer that writes to a file descriptor: a block at a time, and at each flush (a line at a
// time when the descriptor is a terminal). The error number of the first write that failed is kept,
// so that what is reported at the end is that write's reason; what is written after it is dropped.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The error number of the first write that failed; 0 while none has.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    // Writes what is buffered; false once a write has failed.
    bool Drain();

    int fd_;
    bool lineBuffered_;
    int error_ = 0;
    std::vector<char> buffer_;
};

}  // namespace qz::host
