// Feeds arbitrary bytes to the registration store's reader: it either reads a store or raises one
// error; it never crashes, hangs or leaks.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/error.h"
#include "platform/registry_store.h"

namespace {
// One store file per process, rewritten for each input.
const std::string& StorePath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/qz-fuzz-store-XXXXXX";
        int fd = ::mkstemp(pattern);
        if (fd >= 0) ::close(fd);
        return std::string(pattern);
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen(StorePath().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    try {
        qz::RegistryStore store(StorePath());
        store.Load();
    } catch (const qz::ComError&) {
    }
    return 0;
}
