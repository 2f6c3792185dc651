// Loading a component library that is damaged, truncated or no library at all: one clear error,
// never a crash inside the loader.
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/runtime.h"

namespace qz {
namespace library_file_test {
namespace {

namespace fs = std::filesystem;

// Where the last loadable segment of a 64-bit ELF file ends: what the loader maps.
uintmax_t LoadedEnd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    uintmax_t end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        in.seekg(std::streamoff(header.e_phoff + uint64_t(i) * sizeof segment));
        in.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (segment.p_type == PT_LOAD) end = std::max<uintmax_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

class ComponentLibraryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* library = std::getenv("QZ_COMPONENT_LIBRARY");
        ASSERT_TRUE(library && *library);
        library_ = library;
        std::string pattern = ::testing::TempDir() + "/library_file_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A copy of the component library cut to `size` bytes.
    std::string CutCopy(uintmax_t size) {
        const std::string path = folder_ + "/cut-" + std::to_string(size) + ".so";
        fs::copy_file(library_, path);
        fs::resize_file(path, size);
        return path;
    }

    std::string library_;
    std::string folder_;
};

TEST_F(ComponentLibraryFileTest, DamagedOrForeignFilesAreRefusedBeforeLoading) {
    const uintmax_t loaded = LoadedEnd(library_);
    ASSERT_GT(loaded, 4096u);
    struct Case {
        const char* what;
        std::function<std::string()> prepare;
        HRESULT number;
        const char* reason;
    };
    const Case cases[] = {
        {"cut inside its segments", [&] { return CutCopy(loaded / 2); }, E_BADEXEFORMAT, "damaged"},
        {"cut inside its last segment", [&] { return CutCopy(loaded - 1); }, E_BADEXEFORMAT, "damaged"},
        {"only the ELF header", [&] { return CutCopy(64); }, E_BADEXEFORMAT, "damaged"},
        {"cut inside the ELF header", [&] { return CutCopy(20); }, E_BADEXEFORMAT, "damaged"},
        {"empty file", [&] { return CutCopy(0); }, E_BADEXEFORMAT, "not an ELF"},
        {"plain text",
         [&] {
             std::ofstream(folder_ + "/text.so") << "plain text\n";
             return folder_ + "/text.so";
         },
         E_BADEXEFORMAT, "not an ELF"},
        {"a folder",
         [&] {
             fs::create_directory(folder_ + "/folder.so");
             return folder_ + "/folder.so";
         },
         E_BADEXEFORMAT, "not a regular file"},
        {"a FIFO, read without blocking",
         [&] {
             EXPECT_EQ(::mkfifo((folder_ + "/fifo.so").c_str(), 0600), 0);
             return folder_ + "/fifo.so";
         },
         E_BADEXEFORMAT, "not a regular file"},
        {"missing", [&] { return folder_ + "/missing.so"; }, E_FILENOTFOUND, "cannot load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.prepare();
        try {
            ComponentLibrary::Load(path);
            ADD_FAILURE() << "loaded";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), c.number);
            const std::string description = ToUtf8(e.Info().description);
            EXPECT_NE(description.find("cannot load component library " + path), std::string::npos) << description;
            EXPECT_NE(description.find(c.reason), std::string::npos) << description;
        }
    }
}

// What lies after the loadable segments (symbols, debugging data) the loader does not need.
TEST_F(ComponentLibraryFileTest, CopiesWithTheirSegmentsWholeLoad) {
    const std::string whole = folder_ + "/copy.so";
    fs::copy_file(library_, whole);
    EXPECT_NO_THROW(ComponentLibrary::Load(whole));
    EXPECT_NO_THROW(ComponentLibrary::Load(CutCopy(LoadedEnd(library_))));
}

// The names of every object the loader has mapped.
std::vector<std::string> MappedNames() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    return names;
}

// The loader maps the file that passed the check, through its open descriptor: a file put at the
// path after the check is never the one mapped.
TEST_F(ComponentLibraryFileTest, TheCheckedFileIsTheOneMapped) {
    const std::string path = folder_ + "/checked.so";
    fs::copy_file(library_, path);
    std::shared_ptr<ComponentLibrary> lib = ComponentLibrary::Load(path);
    EXPECT_EQ(lib->Path(), path);
    std::vector<std::string> names = MappedNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), path), 0) << "the path was opened again by the loader";
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("/proc/self/fd/"); }));
}

}  // namespace
}  // namespace library_file_test
}  // namespace qz
