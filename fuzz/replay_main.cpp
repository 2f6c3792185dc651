// The main of a fuzz target built without libFuzzer: replays the inputs it is given through the
// target's entry point, each file named and every file under each folder named (in path order), so
// that every build compiles the targets and their seeds run as tests. Prints nothing when every input
// passes. It reads regular files only: anything else (a device, a FIFO), or a file that cannot be
// read, ends it with one error line and status 1, never waiting on an endless or blocking input. An
// input that crashes it is named on stderr before it ends.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QZ_REPLAY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_REPLAY_SANITIZED 1
#endif
#endif
#ifdef QZ_REPLAY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
namespace fs = std::filesystem;

std::string program = "replay";
// The line that names the input being replayed, written if it crashes the program.
std::string crashNote;

void WriteCrashNote() {
    if (!crashNote.empty() && ::write(STDERR_FILENO, crashNote.data(), crashNote.size()) < 0) {
        // the program is ending; nothing more can be said
    }
}

void OnCrash(int signal) {
    WriteCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Names the input on a crash: an abort (a failed assertion, an uncaught exception) and, where no
// sanitizer reports them itself, the other fatal signals; after a sanitizer's report.
void NameCrashingInputs() {
    std::signal(SIGABRT, OnCrash);
#ifdef QZ_REPLAY_SANITIZED
    __sanitizer_set_death_callback(WriteCrashNote);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnCrash);
#endif
}

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: cannot read '%s': %s\n", program.c_str(), path.c_str(), why.c_str());
    std::exit(1);
}

// The files an argument names: itself, or for a folder every entry under it that is not a folder, in
// path order. Links inside a folder are not followed into folders (a link to a folder above would
// loop): a link to a folder is listed, and refused as not a regular file when it is read.
std::vector<std::string> FilesOf(const std::string& argument) {
    std::error_code error;
    if (!fs::is_directory(argument, error)) return {argument};
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(argument, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (!error && status.type() != fs::file_type::directory) files.push_back(it->path().string());
    }
    if (error) Fail(argument, error.message());
    if (files.empty()) Fail(argument, "the folder holds no file");
    std::sort(files.begin(), files.end());
    return files;
}

// The bytes of a regular file. Opened without waiting (a FIFO with no writer would block a plain
// open) and refused unless regular, so that no device or FIFO is read without end.
std::string ReadRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail(path, std::strerror(errno));
    struct stat status;
    if (::fstat(fd, &status) != 0) Fail(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) Fail(path, "not a regular file");
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(path, std::strerror(errno));
        }
        bytes.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Runs the file's bytes through the entry point, from a buffer of exactly their size (as libFuzzer
// does), so that reading past the input's end is caught by the address sanitizer.
void Replay(const std::string& path) {
    const std::string bytes = ReadRegularFile(path);
    std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
    std::memcpy(data.get(), bytes.data(), bytes.size());
    crashNote = program + ": the input '" + path + "' crashed it\n";
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
    crashNote.clear();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 0 && argv[0]) program = fs::path(argv[0]).filename().string();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE|FOLDER...  (replays each file, and every file under each folder)\n", program.c_str());
        return 2;
    }
    NameCrashingInputs();
    for (int i = 1; i < argc; ++i)
        for (const std::string& file : FilesOf(argv[i])) Replay(file);
    return 0;
}
