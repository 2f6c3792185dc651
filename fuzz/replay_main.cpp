// The main of a fuzz target built without libFuzzer: replays the inputs it is given through the
// target's entry point, each file named and every file under each folder named (in path order, links
// to folders followed, each folder once), so that every build compiles the targets and their seeds run
// as tests. Prints nothing when every input passes. It reads regular files only: anything else (a
// device, a FIFO), or a file or folder that cannot be read, ends it with one error line naming it and
// status 1, never waiting on an endless or blocking input. An input that crashes it is named on stderr
// before it ends. Names are shown by the echo rule (platform/echo.h), on one line.
#include <dirent.h>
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
#include <set>
#include <string>
#include <utility>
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

#include "platform/echo.h"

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

// Ends the replay with status 1 and one line: the input or folder that cannot be read, shown as ddhost
// shows a name it echoes (escaped, on one line), and why.
[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", program.c_str(), qz::QuotedShort(path).c_str(), why.c_str());
    std::exit(1);
}

// Ends it with the system's reason, errno's text.
[[noreturn]] void FailWithErrno(const std::string& path) { Fail(path, std::strerror(errno)); }

// The folders walked for one argument, by device and inode: a folder reached again (by a link back
// up, or by a second link to it) is not walked again.
using Walked = std::set<std::pair<dev_t, ino_t>>;

// An entry of a folder, and the key that sorts it: its name, and for a folder its name and '/', so that
// the walk meets the files in the order of their paths ("m.txt" before "m/a", "m/a" before "m0").
struct Entry {
    std::string name;
    bool folder;
    std::string Key() const { return folder ? name + '/' : name; }
};

// The entries of the folder at `path`, sorted, or none when it was walked already. An entry is a
// folder when it is one or links to one; any other entry, even one that cannot be looked at (a link
// to nowhere), is a file, refused when it is read.
std::vector<Entry> EntriesOf(const std::string& path, Walked& walked) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) FailWithErrno(path);
    struct stat status;
    if (::fstat(::dirfd(dir), &status) != 0) FailWithErrno(path);
    std::vector<Entry> entries;
    if (walked.insert({status.st_dev, status.st_ino}).second) {
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) break;
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat target;
            const bool folder = ::fstatat(::dirfd(dir), entry->d_name, &target, 0) == 0 && S_ISDIR(target.st_mode);
            entries.push_back({name, folder});
        }
        if (errno != 0) FailWithErrno(path);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key() < b.Key(); });
    return entries;
}

// Adds the files under the folder at `path` to `files`, depth first in the order of the entries, so
// in path order; a folder reached by several paths is walked under the first of them.
void AddFilesUnder(const std::string& path, Walked& walked, std::vector<std::string>& files) {
    for (const Entry& entry : EntriesOf(path, walked)) {
        const std::string inner = (fs::path(path) / entry.name).string();
        if (entry.folder)
            AddFilesUnder(inner, walked, files);
        else
            files.push_back(inner);
    }
}

// The files an argument names: itself, or for a folder (or a link to one) every file under it.
std::vector<std::string> FilesOf(const std::string& argument) {
    struct stat status;
    if (::stat(argument.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return {argument};
    Walked walked;
    std::vector<std::string> files;
    AddFilesUnder(argument, walked, files);
    if (files.empty()) Fail(argument, "the folder holds no file");
    return files;
}

// The bytes of a regular file. Opened without waiting (a FIFO with no writer would block a plain
// open) and refused unless regular, so that no device or FIFO is read without end.
std::string ReadRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) FailWithErrno(path);
    struct stat status;
    if (::fstat(fd, &status) != 0) FailWithErrno(path);
    if (!S_ISREG(status.st_mode)) Fail(path, "not a regular file");
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(path);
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
    crashNote = program + ": the input " + qz::QuotedShort(path) + " crashed it\n";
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
