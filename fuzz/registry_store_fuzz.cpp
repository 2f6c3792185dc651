// Feeds arbitrary bytes to the registration store's reader: it either reads a store or raises one
// error; it never crashes, hangs or leaks.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "platform/registry_store.h"

namespace {
// Ends the process on a fault of the target itself (an input it could not even hand over).
[[noreturn]] void Stop(const char* what) {
    std::perror(what);
    std::exit(1);
}

// One store file per process, rewritten for each input and removed when the process ends.
struct StoreFile {
    StoreFile() {
        char pattern[] = "/tmp/qz-fuzz-store-XXXXXX";
        int fd = ::mkstemp(pattern);
        if (fd < 0) Stop("cannot make a store file in /tmp");
        ::close(fd);
        path = pattern;
    }
    ~StoreFile() { ::unlink(path.c_str()); }
    std::string path;
};
const std::string& StorePath() {
    static const StoreFile file;
    return file.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(StorePath().c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) Stop("cannot write the store file");
    try {
        qz::RegistryStore store(StorePath());
        store.Load();
    } catch (const qz::ComError&) {
    }
    return 0;
}
