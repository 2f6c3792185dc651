// Tests of the registration store file and of component self-registration in it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/registry_store.h"
#include "platform/server_registration.h"
#include "tests/support/scoped_env.h"

namespace qz {
namespace registry_store_test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Helpers

std::string ReadFile(const std::string& path) {
    // Binary mode hands back the bytes as they stand, NULs and line ends included, which the
    // byte-for-byte comparisons below depend on. A file that cannot be opened gives the same empty
    // string as an empty one, so tests that care ask is_regular_file first.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates and rewrites the file in place, without a temporary or a lock, and writes the whole
// string by its size, so text with NUL bytes arrives complete. It creates no folders: the parent
// must exist already, and a failed open goes unreported here.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Names only, one level deep, with dot files included, so a hidden temporary left by a save shows
// up in the comparison. The iterator leaves out "." and "..", and it throws when the folder does
// not exist. Being a set, the result does not depend on the order the file system lists entries
// in.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Every key of the store as "Key\\Path", every value as "Key\\Path|name=value".
std::set<std::string> Flatten(const RegistryStore& store) {
    std::set<std::string> lines;
    // The walk is a std::function because it calls itself by name. It goes depth first from the
    // root, whose own line is not written. A store with only the default value "d" on A\D gives
    // three lines: "A", "A\D" and "A\D|=d".
    std::function<void(const std::string&)> walk = [&](const std::string& key) {
        for (const std::string& sub : store.SubKeys(key)) {
            // Keys directly below the root get no leading separator, since a path such as "\CLSID"
            // counts as malformed and the store would refuse it in the calls that follow.
            std::string path = key.empty() ? sub : key + "\\" + sub;
            lines.insert(path);
            // The default value has an empty name, so it appears as "|=" followed by its text. A
            // key without values still has its own line, which lets tests tell an empty key from a
            // missing one.
            for (const auto& [name, value] : store.Values(path)) lines.insert(path + "|" + name + "=" + value);
            walk(path);
        }
    };
    walk("");
    return lines;
}

// The error `f` raises; nothing when it returns.
std::optional<ErrorInfo> ErrorOf(const std::function<void()>& f) {
    // Only ComError becomes a result. Any other exception passes through and fails the test that
    // called, so an unexpected kind of failure is not mistaken for the expected one.
    try {
        f();
    } catch (const ComError& e) {
        return e.Info();
    }
    return std::nullopt;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The sizes are compared first because the subtraction is unsigned: with a tail longer than
    // the string it would wrap to a huge position and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

using testing_support::ScopedEnv;

// A fresh folder per test (its real path), removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "/registry_store_XXXXXX";
        // mkdtemp replaces the X characters inside the pattern itself and returns a pointer into
        // it, so the string has to be writable and has to outlive the use of that pointer.
        char* made = ::mkdtemp(pattern.data());
        ASSERT_NE(made, nullptr) << std::strerror(errno);
        // The temporary folder may itself be reached through a symbolic link. Tests compare paths
        // the code has resolved with paths built from this folder, so the resolved form is taken
        // once here. realpath allocates the result with malloc when given a null buffer, hence the
        // free below.
        char* real = ::realpath(made, nullptr);
        ASSERT_NE(real, nullptr);
        folder_ = real;
        std::free(real);
    }
    void TearDown() override {
        // An empty name means SetUp stopped before it had a folder, and there is nothing to
        // remove. The functions below must not be run on an empty path.
        if (folder_.empty()) return;
        std::error_code ec;
        // Tests take write permission away from folders, and entries cannot be removed from a
        // folder without it, so the owner's rights come back first. Links are left out because
        // changing permissions follows a link and would alter its target. The error code overloads
        // keep a failed cleanup step from throwing.
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ec))
            if (entry.is_directory() && !entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, ec);
        // The recursive listing does not include the folder it starts from, yet the read-only case
        // changes exactly that one, so it needs its own call before the removal.
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

using RegistryStoreTest = TempFolderTest;

// ---------------------------------------------------------------------------------------------
// Keys and values in memory

TEST_F(RegistryStoreTest, ReadsWhatWasWrittenWithKeyAndValueNamesInAnyCase) {
    RegistryStore store(Path("registry.json"));
    const std::string serverKey = "CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}\\InprocServer32";
    // The empty value name stands for the key's default value, next to which named values live.
    // Setting a value on a deep path also creates the keys above it, as the later check for
    // "clsid" relies on.
    store.SetValue(serverKey, "", "/opt/lib/component.so");
    store.SetValue(serverKey, "ThreadingModel", "Apartment");
    store.SetValue("Software\\Tool", "Name", "first");
    // Differs from the line above only in case, so it must overwrite that value instead of adding
    // a second one. The table below expects "second" for Software\Tool.
    store.SetValue("SOFTWARE\\TOOL", "NAME", "second");
    store.SetValue("software\\tool", "", "");
    store.SetValue("Letters\\\xC3\x84", "", "upper umlaut");  // non-ASCII letters keep their case

    struct Read {
        const char* key;
        const char* name;
        std::optional<std::string> expected;
    };
    // An absent optional means that there is no such value, which differs from a value that is
    // present but empty. The rows cover both, as well as a missing key, a key that only shares its
    // beginning with an existing one (Tools and Tool), and the root.
    const Read reads[] = {
        {"clsid\\{06035d02-6e1a-443b-85fc-a091cf976cc6}\\inprocserver32", "", "/opt/lib/component.so"},
        {"CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}\\InprocServer32", "threadingmodel", "Apartment"},
        {"CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}", "", std::nullopt},  // key without a default value
        {"CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}\\InprocServer32", "Missing", std::nullopt},
        {"Software\\Tool", "name", "second"},
        {"Software\\Tool", "", ""},  // an empty default value is a value
        {"Software\\Tool\\Sub", "", std::nullopt},
        {"Software\\Tools", "", std::nullopt},
        {"", "", std::nullopt},
        {"Letters\\\xC3\x84", "", "upper umlaut"},
        {"Letters\\\xC3\xA4", "", std::nullopt},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(std::string(r.key) + " | " + r.name);
        EXPECT_EQ(store.GetValue(r.key, r.name), r.expected);
    }
    EXPECT_TRUE(store.KeyExists("clsid"));
    // The empty path names the root, which counts as an existing key although no value can be set
    // on it.
    EXPECT_TRUE(store.KeyExists(""));
    EXPECT_FALSE(store.KeyExists("CLSID\\{00000000-0000-0000-0000-000000000000}"));
}

TEST_F(RegistryStoreTest, KeepsNamesAsFirstWrittenAndListsThemWithoutRegardToCase) {
    RegistryStore store(Path("registry.json"));
    store.SetValue("Alpha\\Beta", "Mode", "1");
    // The path reuses the existing keys Alpha and Beta in another spelling. Neither may be renamed
    // by this, nor by the write after it, since the first spelling is the one that is kept.
    store.SetValue("ALPHA\\beta\\Gamma", "", "x");
    store.SetValue("alpha\\BETA", "MODE", "2");
    store.SetValue("alpha\\c", "", "");
    store.SetValue("alpha\\B2", "", "");
    store.SetValue("alpha\\a", "", "");

    EXPECT_EQ(store.SubKeys(""), (std::vector<std::string>{"Alpha"}));
    // Sorted as if all letters had one case: B2 comes before Beta because "2" sorts before "e",
    // and "a" comes first. Sorting by bytes would put both capital B names before "a".
    EXPECT_EQ(store.SubKeys("alpha"), (std::vector<std::string>{"a", "B2", "Beta", "c"}));
    EXPECT_EQ(store.SubKeys("ALPHA\\BETA"), (std::vector<std::string>{"Gamma"}));
    // The name comes from the first write and the text from the last: "Mode" was written with "1",
    // then "MODE" with "2", and a single entry remains.
    EXPECT_EQ(store.Values("alpha\\beta"), (std::vector<std::pair<std::string, std::string>>{{"Mode", "2"}}));
    EXPECT_TRUE(store.SubKeys("Nowhere").empty());
    EXPECT_TRUE(store.Values("Nowhere").empty());

    // The same lists are asked of a second store object, so spelling and order have to survive the
    // file as well and not just live in memory.
    store.Save();
    RegistryStore loaded(Path("registry.json"));
    loaded.Load();
    EXPECT_EQ(loaded.SubKeys("ALPHA"), (std::vector<std::string>{"a", "B2", "Beta", "c"}));
    EXPECT_EQ(loaded.Values("ALPHA\\BETA"), (std::vector<std::pair<std::string, std::string>>{{"Mode", "2"}}));
}

TEST_F(RegistryStoreTest, RefusesMalformedKeyPathsAndText) {
    RegistryStore store(Path("registry.json"));
    store.SetValue("CLSID\\x", "", "kept");
    const std::set<std::string> before = Flatten(store);

    struct Call {
        const char* what;
        std::function<void()> call;
    };
    std::vector<Call> calls;
    // An empty key name arises from a separator at the start, at the end, doubled, or standing
    // alone. Each of these paths goes through every call that takes a key, reads included, so a
    // malformed path is an error and not merely a key that is not found.
    for (const char* key : {"\\CLSID", "CLSID\\", "CLSID\\\\x", "\\"}) {
        // The lambdas run after this loop has ended, so each keeps its own copy of the path, while
        // the store is shared by reference.
        std::string k = key;
        calls.push_back({"SetValue", [&store, k] { store.SetValue(k, "", "v"); }});
        calls.push_back({"GetValue", [&store, k] { (void)store.GetValue(k); }});
        calls.push_back({"DeleteTree", [&store, k] { store.DeleteTree(k); }});
        calls.push_back({"DeleteValue", [&store, k] { store.DeleteValue(k, ""); }});
        calls.push_back({"SubKeys", [&store, k] { (void)store.SubKeys(k); }});
        calls.push_back({"Values", [&store, k] { (void)store.Values(k); }});
        calls.push_back({"KeyExists", [&store, k] { (void)store.KeyExists(k); }});
    }
    calls.push_back({"value on the root", [&] { store.SetValue("", "Name", "v"); }});
    calls.push_back({"deleting the root", [&] { store.DeleteTree(""); }});
    calls.push_back({"key name not UTF-8", [&] { store.SetValue("Bad\xFF", "", "v"); }});
    calls.push_back({"value name not UTF-8", [&] { store.SetValue("Good", "\xC3", "v"); }});
    calls.push_back({"value not UTF-8", [&] { store.SetValue("Good", "", "\xED\xA0\x80"); }});  // a surrogate
    calls.push_back({"empty store path", [] { RegistryStore unnamed(""); }});

    for (const Call& c : calls) {
        SCOPED_TRACE(c.what);
        // The calls run one after another against the same store, so the comparison after the loop
        // covers all of them together. For example, the refused values must not leave a key named
        // "Good" behind.
        std::optional<ErrorInfo> error = ErrorOf(c.call);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, E_INVALIDARG);
    }
    EXPECT_EQ(Flatten(store), before);

    // A long key is echoed cut short, its whole size after the quotes.
    const std::string longKey(300, 'k');
    // The path is 300 letters and a closing separator, 301 bytes in all. The message shows the
    // first 200 followed by dots, and the size given is that of the whole path, not of the
    // shortened text.
    std::optional<ErrorInfo> error = ErrorOf([&] { store.SetValue(longKey + "\\", "", "v"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(ToUtf8(error->description), "malformed key path \"" + std::string(200, 'k') + "...\" (301 bytes): empty key name");
}

TEST_F(RegistryStoreTest, DeleteTreeRemovesTheKeyWithEverythingBelowIt) {
    RegistryStore store(Path("registry.json"));
    store.SetValue("A\\B\\C", "", "c");
    store.SetValue("A\\B", "Name", "b");
    store.SetValue("A\\D", "", "d");
    // A root key whose name merely begins like A. Deleting below A must go by whole key names, so
    // this one has to survive.
    store.SetValue("AB", "", "ab");
    store.SetValue("X", "", "x");

    // Returns true when there was something to delete. B goes with its value and its subkey C,
    // while the parent A and its other child D stay.
    EXPECT_TRUE(store.DeleteTree("a\\b"));
    EXPECT_EQ(Flatten(store), (std::set<std::string>{"A", "A\\D", "A\\D|=d", "AB", "AB|=ab", "X", "X|=x"}));
    // Deleting what does not exist is no error, it just returns false. That holds for a key
    // already deleted, a path whose parent is missing and a value the key does not have.
    EXPECT_FALSE(store.DeleteTree("A\\B"));
    EXPECT_FALSE(store.DeleteTree("Nope\\B"));
    EXPECT_FALSE(store.DeleteValue("A\\D", "Missing"));
    EXPECT_TRUE(store.DeleteValue("a\\d", ""));
    EXPECT_TRUE(store.KeyExists("A\\D"));  // the key stays without its value
    EXPECT_TRUE(store.DeleteTree("x"));
    EXPECT_EQ(Flatten(store), (std::set<std::string>{"A", "A\\D", "AB", "AB|=ab"}));
}

// ---------------------------------------------------------------------------------------------
// The file

TEST_F(RegistryStoreTest, PersistsAcrossLoad) {
    const std::string path = Path("registry.json");
    RegistryStore store(path);
    store.SetValue("Texts", "Plain", "value");
    store.SetValue("Texts", "", "");
    // Only key paths are split at the separator. A value name is taken whole, so the backslash in
    // it does not create a key.
    store.SetValue("Texts", "With\\Separator", "names of values may hold separators");
    store.SetValue("Texts", "Quotes", "say \"hi\"\nnext line\ttab");
    // The literals are broken before "e" and "C" because both are hexadecimal digits: without the
    // break the escape would swallow them and the bytes would differ from the intended text.
    store.SetValue("Texts\\Gr\xC3\xBC\xC3\x9F" "e", "Unit", "\xC2\xB0" "C");
    store.SetValue("Empty\\Deep\\Key", "", "deep");
    // Leaves three keys without a single value, Empty, Empty\Deep and Empty\Deep\Key, all of which
    // the comparison below expects back from the file.
    store.DeleteValue("Empty\\Deep\\Key", "");  // an empty key persists too
    store.Save();

    RegistryStore loaded(path);
    // Load replaces what is in memory and does not merge with it: this key has to be gone
    // afterwards, as the full comparison shows.
    loaded.SetValue("Stale", "", "replaced by the file");
    loaded.Load();
    EXPECT_EQ(Flatten(loaded),
              (std::set<std::string>{"Empty", "Empty\\Deep", "Empty\\Deep\\Key", "Texts", "Texts|=", "Texts|Plain=value",
                                     "Texts|With\\Separator=names of values may hold separators",
                                     "Texts|Quotes=say \"hi\"\nnext line\ttab", "Texts\\Gr\xC3\xBC\xC3\x9F" "e",
                                     "Texts\\Gr\xC3\xBC\xC3\x9F" "e|Unit=\xC2\xB0" "C"}));
}

TEST_F(RegistryStoreTest, MissingFileIsAnEmptyStoreAndLoadingItCreatesNothing) {
    // Not even the folder exists. Loading must clear the old contents, report no error and leave
    // the disk alone, since creating folders is the work of a save.
    RegistryStore store(Path("sub/registry.json"));
    store.SetValue("Stale", "", "x");
    store.Load();
    EXPECT_TRUE(Flatten(store).empty());
    EXPECT_TRUE(FolderEntries(folder_).empty());
}

TEST_F(RegistryStoreTest, ReadsTheDocumentedFileForm) {
    // Written by hand, so the form is pinned independently of what Save produces: a version,
    // subkeys under "keys", values under "values", and the default value under an empty name. A
    // key may have either member without the other, and the line break between tokens does not
    // matter.
    WriteFile(Path("registry.json"), R"({"version": 1, "keys": {"CLSID": {"keys": {"{06035D02-6E1A-443B-85FC-A091CF976CC6}":
        {"values": {"": "KernelInformation"}, "keys": {"InprocServer32": {"values": {"ThreadingModel": "Apartment"}}}}}}}})");
    RegistryStore store(Path("registry.json"));
    store.Load();
    EXPECT_EQ(store.GetValue("CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}"), "KernelInformation");
    EXPECT_EQ(store.GetValue("clsid\\{06035D02-6E1A-443B-85FC-A091CF976CC6}\\InprocServer32", "ThreadingModel"),
              "Apartment");
}

TEST_F(RegistryStoreTest, SaveCreatesMissingFoldersPrivateToTheUserAndLeavesOnlyTheStore) {
    const std::string path = Path("config/ddhost/registry.json");
    RegistryStore store(path);
    store.SetValue("Key", "", "value");
    store.Save();

    // Both folder levels are created by the one save, and both must have exactly mode 0700. The
    // mask 07777 also takes in the set-id and sticky bits, so none of those may be set either.
    for (const char* folder : {"config", "config/ddhost"}) {
        struct stat st;
        ASSERT_EQ(::stat(Path(folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    }
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the bits of group and others are tested, and they must all be clear. The owner's bits
    // are left open by this check.
    EXPECT_EQ(st.st_mode & 077, 0u);
    // The exact set rules out a leftover temporary. It also shows that a plain Save makes no lock
    // file, which only the locked Update does in these tests.
    EXPECT_EQ(FolderEntries(Path("config/ddhost")), (std::set<std::string>{"registry.json"}));

    store.SetValue("Key", "", "changed");
    store.Save();  // replacing an existing store
    EXPECT_EQ(FolderEntries(Path("config/ddhost")), (std::set<std::string>{"registry.json"}));
    RegistryStore loaded(path);
    loaded.Load();
    EXPECT_EQ(loaded.GetValue("Key"), "changed");
}

// A save that cannot complete.
struct FailingSave {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and has to be unique in the table.
    const char* name;
    // Compared as text: the description of the raised error must end with the system's message for
    // this number.
    int expectedErrno;
    bool needsNonRoot;                                       // file permissions do not stop root
    std::function<std::string(const std::string&)> prepare;  // folder -> store path
    rlim_t fileSizeLimit;                                    // RLIM_INFINITY for none
};

// GoogleTest finds this function through the namespace of its argument and uses it to print the
// parameter. Without it a failure would show the bytes of the struct.
void PrintTo(const FailingSave& c, std::ostream* os) { *os << c.name; }

// A store whose keys nest `levels` deep, one key a level; the deepest key holds an empty set of
// subkeys, or is a bare {} when `bareLast`.
std::string NestedStore(size_t levels, bool bareLast = false) {
    // Each full level adds an object for the key and one for its subkeys. Two levels give
    // {"version":1,"keys":{"k":{"keys":{"k":{"keys":{}}}}}}, and with a bare last key
    // {"version":1,"keys":{"k":{"keys":{"k":{}}}}}. The test for zero levels keeps the unsigned
    // subtraction from wrapping.
    const size_t full = bareLast && levels > 0 ? levels - 1 : levels;
    std::string text = R"({"version":1,"keys":)";
    for (size_t i = 0; i < full; ++i) text += R"({"k":{"keys":)";
    text += full < levels ? R"({"k":{}})" : "{}";
    for (size_t i = 0; i < full; ++i) text += "}}";
    return text + "}";
}

void SaveOldStore(const std::string& path) {
    // The earlier state is made by a real save, so the file is valid and can be loaded again once
    // a later save or update has failed.
    RegistryStore old(path);
    old.SetValue("Old", "", "previous contents");
    old.Save();
}

// Each entry prepares its own folder and names the system error the save must end in. The set-up
// function runs in the test's process, before the child with its size limit exists, so the old
// store is written without that limit.
const FailingSave kFailingSaves[] = {
    {"TargetIsAFolder", EISDIR, false,
     [](const std::string& folder) {
         // The target path itself is a folder, and the file in it lets the test check afterwards
         // that the save neither removed nor emptied that folder.
         fs::create_directory(folder + "/registry.json");
         WriteFile(folder + "/registry.json/inside", "inside");
         return folder + "/registry.json";
     },
     RLIM_INFINITY},
    {"ParentIsAFile", ENOTDIR, false,
     [](const std::string& folder) {
         // A plain file stands where the path needs a folder, so neither the store nor a missing
         // folder can be created below it.
         WriteFile(folder + "/plain", "plain text");
         return folder + "/plain/registry.json";
     },
     RLIM_INFINITY},
    {"ReadOnlyFolder", EACCES, true,
     [](const std::string& folder) {
         // The old store has to be saved before the permissions change, as it could not be created
         // afterwards. Read and search rights remain, so the test can still list the folder and
         // read the file, while no new entry can be made in it.
         SaveOldStore(folder + "/registry.json");
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return folder + "/registry.json";
     },
     RLIM_INFINITY},
    {"WriteStopsHalfway", EFBIG, false,
     [](const std::string& folder) {
         // The old store is far smaller than the 200 bytes allowed, while the child's value alone
         // is 4,000 bytes long. The write therefore starts and breaks off partway, and the old
         // file must still be complete.
         SaveOldStore(folder + "/registry.json");
         return folder + "/registry.json";
     },
     200},
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface alone. TestWithParam would add a second Test base.
class FailingSaveTest : public TempFolderTest, public ::testing::WithParamInterface<FailingSave> {};

// Saves a store with a large value in a child process (which may limit file sizes) and returns the
// error it raised as "number\nsource\ndescription", or "saved".
std::string SaveInChild(const std::string& path, rlim_t fileSizeLimit) {
    // The save runs in a child because a file size limit holds for a whole process, and a lowered
    // hard limit cannot be raised again without privileges. The pipe carries the outcome back as
    // text, since an exception cannot cross from one process to the other.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string report;
        // Passing the size limit normally sends SIGXFSZ, which ends the process. With the signal
        // ignored, the write returns EFBIG, and the store gets to report the failure and clean up.
        if (fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        try {
            RegistryStore store(path);
            store.SetValue("New", "", std::string(4000, 'n'));
            store.Save();
            report = "saved";
        } catch (const ComError& e) {
            char number[16];
            // An HRESULT is a signed number, so it is converted to unsigned before being printed
            // as eight hexadecimal digits. The test formats its expected number in the same way
            // and compares the texts.
            std::snprintf(number, sizeof number, "%08X", uint32_t(e.Number()));
            // The description stands last because it is the one part that is read to the end of
            // the report, whatever line breaks it may hold.
            report = std::string(number) + "\n" + ToUtf8(e.Info().source) + "\n" + ToUtf8(e.Info().description);
        } catch (...) {
            report = "other exception";
        }
        size_t done = 0;
        // A write to a pipe may take only part of the data, so the rest is sent from where the
        // last write stopped. An error ends the loop, and the shortened report then fails the
        // checks of the parent.
        while (done < report.size()) {
            ssize_t n = ::write(pipeFds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent has just closed its own copy of the write end. The read below reports the end of
    // the data only when no process holds that end open, which is then the moment the child exits.
    std::string report;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) report.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    // Collects the child so that no zombie stays behind. The status is not examined: a child that
    // died early has sent an empty or short report, which does not match the expected number.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return report;
}

TEST_P(FailingSaveTest, RaisesTheWriteErrorAndLeavesThePreviousStateIntact) {
    const FailingSave& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    // The set-up comes before every snapshot below, so the files it creates belong to the state
    // that the failed save must leave unchanged.
    const std::string path = c.prepare(folder_);
    const std::set<std::string> entriesBefore = FolderEntries(folder_);
    // False for the case where the path is a folder and for the one where its parent is a plain
    // file. Those two have their own checks at the end of the test.
    const bool hadFile = fs::is_regular_file(path);
    const std::string fileBefore = hadFile ? ReadFile(path) : "";

    char expectedNumber[16];
    std::snprintf(expectedNumber, sizeof expectedNumber, "%08X", uint32_t(REGDB_E_WRITEREGDB));
    const std::string report = SaveInChild(path, c.fileSizeLimit);
    std::istringstream lines(report);
    std::string number, source, description;
    std::getline(lines, number);
    std::getline(lines, source);
    // With NUL as the delimiter the rest of the report is read at once, line breaks included,
    // because the text holds no NUL.
    std::getline(lines, description, '\0');
    EXPECT_EQ(number, expectedNumber) << report;
    EXPECT_EQ(source, "RegistryStore");
    EXPECT_TRUE(EndsWith(description, std::string(": ") + std::strerror(c.expectedErrno))) << description;

    EXPECT_EQ(FolderEntries(folder_), entriesBefore);  // no temporary file left behind
    if (hadFile) {
        EXPECT_EQ(ReadFile(path), fileBefore);
        // Equal bytes are followed by a real load, which shows that the old store is still usable
        // and that its entry can be read.
        RegistryStore previous(path);
        previous.Load();
        EXPECT_EQ(previous.GetValue("Old"), "previous contents");
    }
    // Applies to the case that put a folder at the store's path. The cases are told apart by what
    // lies on the disk, not by their names.
    if (fs::is_directory(folder_ + "/registry.json")) {
        EXPECT_EQ(FolderEntries(folder_ + "/registry.json"), (std::set<std::string>{"inside"}));
    }
    if (fs::is_regular_file(folder_ + "/plain")) {
        EXPECT_EQ(ReadFile(folder_ + "/plain"), "plain text");
    }
}

// The name of each entry becomes the suffix of its test, so a single failing save can be picked
// out and run by name.
INSTANTIATE_TEST_SUITE_P(Cases, FailingSaveTest, ::testing::ValuesIn(kFailingSaves),
                         [](const ::testing::TestParamInfo<FailingSave>& info) { return info.param.name; });

TEST_F(RegistryStoreTest, UnreadableOrCorruptFileRaisesAClearErrorAndKeepsTheContents) {
    struct Corrupt {
        const char* what;
        std::string text;
        const char* reason;  // part of the description
    };
    // Every text has to be refused as a whole. White space alone is damage, whereas a file of zero
    // bytes is an empty store, as a later test shows. In the last entry the value by itself is
    // already as long as the largest file allowed, so the JSON around it takes the file past the
    // limit.
    const Corrupt cases[] = {
        {"truncated JSON", R"({"version":1,)", "damaged"},
        {"blank file", " \n", "damaged"},
        {"array", "[]", "damaged"},
        {"no version", R"({"keys":{}})", "damaged"},
        {"later version", R"({"version":2,"keys":{}})", "damaged"},
        {"version as text", R"({"version":"1","keys":{}})", "damaged"},
        {"value not text", R"({"version":1,"keys":{"A":{"values":{"":5}}}})", "damaged"},
        {"key not an object", R"({"version":1,"keys":{"A":[]}})", "damaged"},
        {"one key twice in two cases", R"({"version":1,"keys":{"A":{},"a":{}}})", "damaged"},
        {"one value twice in two cases", R"({"version":1,"keys":{"A":{"values":{"Mode":"1","MODE":"2"}}}})",
         "damaged"},
        {"separator in a key name", R"({"version":1,"keys":{"A\\B":{}}})", "damaged"},
        {"empty key name", R"({"version":1,"keys":{"":{}}})", "damaged"},
        {"unknown member", R"({"version":1,"keys":{"A":{"value":{}}}})", "damaged"},
        {"values on the root", R"({"version":1,"values":{"":"x"}})", "damaged"},
        {"text not UTF-8", "{\"version\":1,\"keys\":{\"\xFF\":{}}}", "damaged"},
        {"number beyond a double", R"({"version":1e400,"keys":{}})", "damaged"},
        {"number beyond a double inside a valid store", R"({"version":1,"keys":{"A":{"values":{"":"x"}}},"n":-1e400})", "damaged"},
        {"keys nested 10,000 deep", NestedStore(10000), "damaged"},
        {"keys nested one deeper than allowed", NestedStore(RegistryStore::kMaxKeyDepth + 1), "damaged"},
        {"keys nested one deeper than allowed, the deepest a bare {}", NestedStore(RegistryStore::kMaxKeyDepth + 1, true),
         "damaged"},
        {"arrays nested 10,000 deep", R"({"version":1,"keys":)" + std::string(10000, '[') + std::string(10000, ']') + "}",
         "damaged"},
        {"larger than allowed", R"({"version":1,"keys":{"A":{"values":{"":")" +
                                    std::string(RegistryStore::kMaxFileBytes, 'x') + R"("}}}})",
         "larger than"},
    };
    const std::string path = Path("registry.json");
    for (const Corrupt& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.text);
        RegistryStore store(path);
        // Set in memory before the load. A failed load must leave it in place, so contents may be
        // replaced only once the whole file has been read and accepted.
        store.SetValue("Keep", "", "kept");
        std::optional<ErrorInfo> error = ErrorOf([&] { store.Load(); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, E_FAIL);
        EXPECT_EQ(error->source, u"RegistryStore");
        const std::string description = ToUtf8(error->description);
        EXPECT_NE(description.find(path), std::string::npos) << description;
        EXPECT_NE(description.find(c.reason), std::string::npos) << description;
        EXPECT_EQ(store.GetValue("Keep"), "kept");
        EXPECT_EQ(ReadFile(path), c.text);  // never repaired behind the user's back
    }

    // A folder can be opened for reading but not read as a file. The error must still be the
    // store's own, ending in the system's text for EISDIR.
    fs::create_directory(Path("folder.json"));
    RegistryStore folderStore(Path("folder.json"));
    std::optional<ErrorInfo> error = ErrorOf([&] { folderStore.Load(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, E_FAIL);
    EXPECT_TRUE(EndsWith(ToUtf8(error->description), std::string(": ") + std::strerror(EISDIR)));
}

// `text` with its byte at `offset` made a NUL.
std::string WithNulAt(std::string text, size_t offset) {
    // The text is a copy, so one large store can serve for several offsets. An offset past its end
    // throws and does not write outside the string.
    text.at(offset) = '\0';
    return text;
}

// The JSON parser ends its input at a NUL byte, so a store holding one would lose what follows it on
// the next save. Wherever it stands, the store is damaged, named by the offset of the first NUL, and
// neither loaded nor written by an update.
TEST_F(RegistryStoreTest, StoreHoldingANulByteIsDamagedAndNeverWritten) {
    using namespace std::string_literals;
    const std::string store = R"({"version":1,"keys":{}})";  // 23 bytes
    // A store past 4 KiB as it is written: one value of 5,000 bytes, then the line end.
    const std::string large = R"({"version":1,"keys":{"A":{"values":{"":")" + std::string(5000, 'a') + "\"}}}}\n";
    struct Case {
        const char* what;
        std::string text;
        size_t offset;  // of the first NUL
    };
    // The literals with the s suffix keep their NUL, whereas a plain literal would end there and
    // become an empty string. The offset counts bytes from 0: the 23 bytes of the small store put
    // a NUL right behind it at 23, and one after a further line end at 24. The large store has
    // 5,046 bytes, so its last byte is at 5,045.
    const Case cases[] = {
        {"a NUL alone", "\0"s, 0},
        {"a NUL before the store", "\0"s + store, 0},
        {"a NUL in a value", R"({"version":1,"keys":{"A":{"values":{"":"a)" + "\0"s + R"(b"}}}})", 41},
        {"a NUL right after the store", store + "\0"s, 23},
        {"a second store after a NUL", R"({"version":1,"keys":{"MyApp":{"values":{"":"user data A"}}}})" + "\0"s +
                                           R"({"version":1,"keys":{"Other":{"values":{"":"user data B"}}}})",
         60},
        {"a tail of NULs after the line end", store + "\n" + std::string(4096, '\0'), 24},
        {"NULs only", std::string(4096, '\0'), 0},
        // A NUL is sought in the whole store, not in a first block of it: around the first 4,096 bytes
        // and at the end of a store past them.
        {"a NUL at byte 4,095 of a large store", WithNulAt(large, 4095), 4095},
        {"a NUL at byte 4,096 of a large store", WithNulAt(large, 4096), 4096},
        {"a NUL at byte 4,097 of a large store", WithNulAt(large, 4097), 4097},
        {"a NUL as the last byte of a large store", WithNulAt(large, large.size() - 1), large.size() - 1},
    };
    const std::string path = Path("registry.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.text);
        // Makes sure the NUL really reached the disk. If the helper had cut the text, the checks
        // below would be testing another file.
        ASSERT_EQ(ReadFile(path), c.text);
        const std::string expected = "the registration store " + path + " is damaged: it holds a NUL byte at offset " +
                                     std::to_string(c.offset);

        RegistryStore loaded(path);
        loaded.SetValue("Keep", "", "kept");
        std::optional<ErrorInfo> error = ErrorOf([&] { loaded.Load(); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, E_FAIL);
        EXPECT_EQ(error->source, u"RegistryStore");
        EXPECT_EQ(ToUtf8(error->description), expected);
        EXPECT_EQ(loaded.GetValue("Keep"), "kept");

        // An update reads the store before it changes anything, so it has to fail with the same
        // description as a plain load and must not reach the point of saving the new key.
        error = ErrorOf([&] { RegistryStore::Update(path, [](RegistryStore& s) { s.SetValue("Key", "", "new"); }); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, E_FAIL);
        EXPECT_EQ(ToUtf8(error->description), expected);
        EXPECT_EQ(ReadFile(path), c.text);
        EXPECT_EQ(FolderEntries(folder_), (std::set<std::string>{"registry.json"})) << "no lock file, no temporary";
    }
}

// A NUL inside a value is no NUL byte in the file: it is written escaped and reads back.
TEST_F(RegistryStoreTest, ValueHoldingANulIsWrittenEscapedAndReadsBack) {
    using namespace std::string_literals;
    const std::string path = Path("registry.json");
    // The s suffix gives a value of three bytes with the NUL in the middle. Without it the value
    // would be just "a" and the test would show nothing.
    RegistryStore::Update(path, [](RegistryStore& s) { s.SetValue("A", "", "a\0b"s); });
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find('\0'), std::string::npos) << text;
    // JSON can express the character as an escape, so the file itself stays without a raw NUL and
    // passes the check for such bytes when it is loaded again.
    EXPECT_NE(text.find(R"("a\u0000b")"), std::string::npos) << text;
    RegistryStore loaded(path);
    loaded.Load();
    EXPECT_EQ(loaded.GetValue("A"), "a\0b"s);
}

TEST_F(RegistryStoreTest, EmptyFileIsAnEmptyStore) {
    // A file of zero bytes is treated like a missing one: loading it clears the contents in memory
    // and raises no error. An update can then turn it into a proper store.
    WriteFile(Path("registry.json"), "");
    RegistryStore store(Path("registry.json"));
    store.SetValue("Stale", "", "x");
    store.Load();
    EXPECT_TRUE(Flatten(store).empty());
    RegistryStore::Update(Path("registry.json"), [](RegistryStore& s) { s.SetValue("Key", "", "value"); });
    store.Load();
    EXPECT_EQ(store.GetValue("Key"), "value");
}

TEST_F(RegistryStoreTest, SomethingOtherThanAFileIsRefusedWithoutBlocking) {
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. If the store opened it that way, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(Path("registry.json").c_str(), 0600), 0);
    RegistryStore store(Path("registry.json"));
    std::optional<ErrorInfo> error = ErrorOf([&] { store.Load(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, E_FAIL);
    EXPECT_NE(ToUtf8(error->description).find("not a regular file"), std::string::npos);
}

TEST_F(RegistryStoreTest, KeysUpToTheDepthLimitSaveCompactlyAndReadBack) {
    std::string deepest;
    // Builds a path with exactly as many names as the limit allows: only the first goes without a
    // separator in front, since a leading one would make the path malformed.
    for (size_t level = 0; level < RegistryStore::kMaxKeyDepth; ++level) deepest += (level ? "\\K" : "K");
    RegistryStore store(Path("registry.json"));
    store.SetValue(deepest, "", "bottom");
    // One name too many is refused already when the value is set. Otherwise a store could be
    // written that a later load would reject as nested too deep.
    std::optional<ErrorInfo> error = ErrorOf([&] { store.SetValue(deepest + "\\K", "", "too deep"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, E_INVALIDARG);
    store.Save();

    const std::string text = ReadFile(Path("registry.json"));
    // The first line break is also the last byte, which means that the store is one line with a
    // line end. The search for a blank in the next check works only because no key or value in
    // this store contains one.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    EXPECT_EQ(text.find(' '), std::string::npos) << "no indentation";
    RegistryStore loaded(Path("registry.json"));
    loaded.Load();
    EXPECT_EQ(loaded.GetValue(deepest), "bottom");
}

TEST_F(RegistryStoreTest, KeysNestedToTheDepthLimitAreRead) {
    std::string deepest;
    for (size_t level = 0; level < RegistryStore::kMaxKeyDepth; ++level) deepest += (level ? "\\k" : "k");
    for (bool bareLast : {false, true}) {
        SCOPED_TRACE(bareLast ? "the deepest key a bare {}" : "the deepest key with no subkeys");
        WriteFile(Path("registry.json"), NestedStore(RegistryStore::kMaxKeyDepth, bareLast));
        RegistryStore store(Path("registry.json"));
        ASSERT_FALSE(ErrorOf([&] { store.Load(); }));
        const std::set<std::string> keys = Flatten(store);
        // The store has no values, so Flatten gives one line for each key and the count equals the
        // depth. The key at the very bottom is looked up separately, to show that the nesting was
        // read in full.
        EXPECT_EQ(keys.size(), RegistryStore::kMaxKeyDepth);
        // The path uses the lower-case name that NestedStore writes, because Flatten reports names
        // as the file spells them and the set compares them byte by byte.
        EXPECT_EQ(keys.count(deepest), 1u);
    }
}

// `levels` arrays, each inside the one before.
std::string NestedArrays(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The description of the damage that loading the store file holding `text` reports, or what else
// happened.
std::string DamageOf(const std::string& path, const std::string& text) {
    WriteFile(path, text);
    RegistryStore store(path);
    // Turns each outcome into a text, so a table can hold expected damage and expected success in
    // one column. For damage the fixed beginning with the path is cut off. An error that is
    // described in another way is returned whole and so shows up in the comparison.
    const std::optional<ErrorInfo> error = ErrorOf([&] { store.Load(); });
    if (!error) return "read without an error";
    if (error->number != E_FAIL) return "error " + std::to_string(error->number);
    const std::string description = ToUtf8(error->description), head = "the registration store " + path + " is damaged: ";
    return description.starts_with(head) ? description.substr(head.size()) : description;
}

// Objects and arrays may open inside at most 129 others (two JSON levels per key level, the root's
// object first); one more is refused as too deep wherever it stands, even before the rest of the file
// is read, while one at the limit reaches the store's own checks. A key's values sit 4 levels in.
// What is nested is named: keys where each object stands as a key does, else arrays and objects.
TEST_F(RegistryStoreTest, NestingOneLevelPastTheLimitIsRefusedWhereverItStands) {
    // The limit of 130 levels follows from the 64 for keys: the root's object and its "keys" make
    // 2, and each key adds its own object and that of its subkeys, so 2 + 2 * 64 = 130. The
    // innermost of them stands inside 129 others.
    const std::string tooDeep = "its keys are nested deeper than 64 levels";
    const std::string tooDeepValue = "its arrays and objects are nested deeper than 130 levels";
    // Four objects are open where the value begins: the root, its keys, the key A and its values.
    // Of 126 nested arrays the innermost therefore stands inside 4 + 125 = 129 others and is
    // allowed, and with 127 arrays it is one too deep.
    const std::string inValue = R"({"version":1,"keys":{"A":{"values":{"x":)";
    const std::string deepKeys = NestedStore(RegistryStore::kMaxKeyDepth + 1, true);
    // A key 64 levels down with a member no key has, an object holding an object.
    std::string oddKeys = R"({"version":1,"keys":)";
    // The loop opens 63 key levels, that is 127 objects with the root's. The 64th key follows with
    // its unknown member, whose object stands inside 129 others and the object within that inside
    // 130. The limit is thus passed by something that is not a key, and the message has to name
    // arrays and objects.
    for (size_t i = 1; i < RegistryStore::kMaxKeyDepth; ++i) oddKeys += R"({"k":{"keys":)";
    oddKeys += R"({"k":{"odd":{"x":{}}}})" + std::string(2 * (RegistryStore::kMaxKeyDepth - 1), '}') + "}";
    struct Case {
        const char* what;
        std::string text;
        std::string damage;
    };
    // The text that is cut short ends right after the brace that goes too deep. It must still be
    // reported as too deep and not as incomplete, which shows that the depth is checked while
    // reading.
    const Case cases[] = {
        {"keys 65 deep", NestedStore(RegistryStore::kMaxKeyDepth + 1), tooDeep},
        {"keys 65 deep, the deepest a bare {}", deepKeys, tooDeep},
        {"keys 65 deep, cut short after the deepest opens", deepKeys.substr(0, deepKeys.find("{}") + 1), tooDeep},
        {"an array in a value, the innermost 129 levels in", inValue + NestedArrays(126) + "}}}}",
         R"(value "x" of key "A" is not a string)"},
        {"an array in a value, the innermost 130 levels in", inValue + NestedArrays(127) + "}}}}", tooDeepValue},
        {"an object in a value, the innermost 130 levels in", inValue + std::string(126, '[') + "{}" + std::string(126, ']') + "}}}}", tooDeepValue},
        {"an unknown member of a key 64 deep, 130 levels in", oddKeys, tooDeepValue},
        {"the whole file an array, the innermost 129 levels in", NestedArrays(130), "it has no format version"},
        {"the whole file an array, the innermost 130 levels in", NestedArrays(131), tooDeepValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DamageOf(Path("registry.json"), c.text), c.damage);
    }
}

// The depth counts what is open, not what was read: a store as wide as registration makes it, with
// far more objects and arrays side by side than the depth limit, reads whole.
TEST_F(RegistryStoreTest, AWideStoreIsReadWhole) {
    std::string keys, values, arrays;
    std::set<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "C" + std::to_string(i);
        // Each round adds one key with a subkey and a value of its own. Names run from C0 to C299,
        // so no two are alike in any case, and the subkeys are given before the values to show
        // that the order of members is free.
        keys += std::string(i ? "," : "") + "\"" + name + R"(":{"keys":{"S":{"values":{"":"v"}}},"values":{"n":"x"}})";
        expected.insert({name, name + "|n=x", name + "\\S", name + "\\S|=v"});
        // Two arrays a round, 600 in all, yet never more than two of them open at once within the
        // outer one. A counter that did not go down when an array closes would refuse this text as
        // too deep.
        arrays += std::string(i ? "," : "") + "[[]]";
    }
    const std::string path = Path("registry.json");
    WriteFile(path, R"({"version":1,"keys":{)" + keys + "}}");
    RegistryStore store(path);
    ASSERT_FALSE(ErrorOf([&] { store.Load(); }));
    EXPECT_EQ(Flatten(store), expected);
    // Arrays side by side in a value reach the store's own check of the value.
    EXPECT_EQ(DamageOf(path, R"({"version":1,"keys":{"A":{"values":{"x":[)" + arrays + "]}}}}"),
              R"(value "x" of key "A" is not a string)");
}

// A member named twice in one object of the store would leave only its last; the store is damaged,
// named by the key (or value) and where it stands, and a locked update leaves the file as it was.
TEST_F(RegistryStoreTest, ANameGivenTwiceInOneObjectIsDamage) {
    struct Case {
        const char* what;
        std::string text;
        std::string damage;
    };
    // The expected text is the whole damage, so each row also fixes which of several findings is
    // reported. Where two spellings clash, "MODE" is named before "Mode" because a capital O has a
    // lower byte value than a small one.
    const Case cases[] = {
        {"a key twice at the root", R"({"keys":{"X":{"values":{"":"a"}},"X":{"values":{"":"b"}}},"version":1})",
         R"(the root has subkey "X" twice)"},
        {"a subkey twice", R"({"version":1,"keys":{"A":{"keys":{"B":{"keys":{"C":{},"D":{},"C":{}}}}}}})",
         R"(key "A\B" has subkey "C" twice)"},
        {"a value twice", R"({"version":1,"keys":{"A":{"values":{"Mode":"1","x":"2","Mode":"1"}}}})",
         R"(key "A" has value "Mode" twice)"},
        {"the default value twice", R"({"version":1,"keys":{"A":{"keys":{"B":{"values":{"":"1","":"2"}}}}}})",
         R"(key "A\B" has value "" twice)"},
        {"a key's values twice", R"({"version":1,"keys":{"A":{"values":{"a":"1"},"values":{"b":"2"}}}})",
         R"(key "A" has member "values" twice)"},
        {"a key's keys twice", R"({"version":1,"keys":{"A":{"keys":{"B":{"values":{"":"keep"}}},"keys":{"C":{}}}}})",
         R"(key "A" has member "keys" twice)"},
        {"the root's keys twice", R"({"version":1,"keys":{"A":{}},"keys":{"B":{}}})", R"(the root has member "keys" twice)"},
        {"the version twice", R"({"version":1,"keys":{},"version":1})", R"(the root has member "version" twice)"},
        // Where no store object stands, the store's own checks refuse what holds it.
        {"a name twice inside a value", R"({"version":1,"keys":{"A":{"values":{"x":{"a":"1","a":"2"}}}}})",
         R"(value "x" of key "A" is not a string)"},
        {"a name twice under an unknown member", R"({"version":1,"keys":{"A":{"odd":{"a":{},"a":{}}}}})",
         R"(key "A" has an unexpected member "odd")"},
        // A member the store does not know is named as unknown, however often it is given, also where
        // the same name means something in another place.
        {"an unknown member twice at the root", R"({"foo":1,"foo":2,"version":1})", R"(the root has an unexpected member "foo")"},
        {"an unknown member twice in a key", R"({"keys":{"A":{"foo":1,"foo":2}},"version":1})",
         R"(key "A" has an unexpected member "foo")"},
        {"a version twice in a key", R"({"keys":{"A":{"version":1,"version":1}},"version":1})",
         R"(key "A" has an unexpected member "version")"},
        {"values twice on the root", R"({"values":{},"values":{},"version":1})", R"(the root has an unexpected member "values")"},
        // Names that differ in case only are one name to the registry: both spellings are named as the
        // file has them, in the order of their bytes, whichever the file gives first.
        {"two keys in two cases", R"({"version":1,"keys":{"X":{},"x":{}}})",
         R"(the root has subkeys "X" and "x", which differ only in case)"},
        {"two keys with values in two cases", R"({"keys":{"X":{"values":{"":"a"}},"x":{"values":{"":"b"}}},"version":1})",
         R"(the root has subkeys "X" and "x", which differ only in case)"},
        {"two keys in two cases, the lower first", R"({"keys":{"x":{"values":{"":"a"}},"X":{"values":{"":"b"}}},"version":1})",
         R"(the root has subkeys "X" and "x", which differ only in case)"},
        {"two subkeys in two cases", R"({"version":1,"keys":{"A":{"keys":{"Sub":{},"sUB":{}}}}})",
         R"(key "A" has subkeys "Sub" and "sUB", which differ only in case)"},
        {"two values in two cases", R"({"version":1,"keys":{"A":{"keys":{"B":{"values":{"Mode":"1","MODE":"2"}}}}}})",
         R"(key "A\B" has values "MODE" and "Mode", which differ only in case)"},
        {"two values in two cases, the lower first", R"({"version":1,"keys":{"A":{"values":{"mode":"1","Mode":"2"}}}})",
         R"(key "A" has values "Mode" and "mode", which differ only in case)"},
        // The boundary: names that differ in more than case.
        {"two different keys", R"({"keys":{"X":{"values":{"":"a"}},"Y":{"values":{"":"b"}}},"version":1})",
         "read without an error"},
        {"two different values", R"({"version":1,"keys":{"A":{"values":{"Mode":"1","Model":"2"}}}})",
         "read without an error"},
        // Only ASCII letters are folded: a letter beyond them in two cases is two names.
        {"two keys in two cases of a letter beyond ASCII", "{\"version\":1,\"keys\":{\"\u00c9\":{},\"\u00e9\":{}}}",
         "read without an error"},
        {"two values in two cases of a letter beyond ASCII",
         "{\"version\":1,\"keys\":{\"A\":{\"values\":{\"\xc3\x89t\":\"1\",\"\xc3\xa9t\":\"2\"}}}}", "read without an error"},
    };
    const std::string path = Path("registry.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DamageOf(path, c.text), c.damage);
        // A file that reads without an error would also be updated, so the checks for a refused
        // update apply only to the damaged rows.
        if (c.damage == "read without an error") continue;
        const std::optional<ErrorInfo> error =
            ErrorOf([&] { RegistryStore::Update(path, [](RegistryStore& s) { s.SetValue("New", "", "n"); }); });
        EXPECT_EQ(error ? ToUtf8(error->description) : "updated", "the registration store " + path + " is damaged: " + c.damage);
        // The update must not write back what it managed to read, since that would drop one of the
        // two entries for good.
        EXPECT_EQ(ReadFile(path), c.text);
    }
}

// Each kind of JSON value in each place of a store file: read where the store takes it, else refused
// with the whole damage named, by a load and by a locked update, which then leaves the file as it was.
// A value stands beside another ("y"), so that one lost on the way would leave a store that reads.
TEST_F(RegistryStoreTest, EveryKindOfJsonValueIsReadOrRefusedWhereverItStands) {
    // Each pair holds a name for the failure message and the JSON text itself. No plain string is
    // among them, which is why the place of a value, where only strings are accepted, takes none
    // of these kinds.
    const std::pair<const char*, const char*> kinds[] = {
        {"true", "true"},          {"false", "false"},    {"null", "null"},
        {"a whole number", "1"},   {"a negative number", "-1"}, {"a fraction", "1.5"},
        {"an empty object", "{}"}, {"an empty array", "[]"}, {"an object in an array", "[{}]"},
    };
    struct Place {
        const char* what;
        std::string head, tail;  // the file is head + the value + tail
        std::string damage;      // of a kind refused here; "%" stands for the value as the file gives it
        // Compared with the JSON text of the kind, so "1" is accepted as the version but "1.5" is
        // not. An empty entry equals none of the kinds and means that all of them are refused in
        // this place.
        std::string taken;       // the kind read here, if any
        std::set<std::string> read;  // the store read then
    };
    const Place places[] = {
        {"the whole file", "", "", "it has no format version", "", {}},
        {"the version", R"({"version":)", R"(,"keys":{}})", "its format version % is not 1", "1", {}},
        {"in an array as the version", R"({"version":[)", R"(],"keys":{}})", "its format version [%] is not 1", "", {}},
        {"in an object as the version", R"({"version":{"v":)", R"(},"keys":{}})", R"(its format version {"v":%} is not 1)", "",
         {}},
        {"the root's subkeys", R"({"version":1,"keys":)", "}", "the subkeys of the root are not an object", "{}", {}},
        {"a key", R"({"version":1,"keys":{"A":)", "}}", R"(key "A" is not an object)", "{}", {"A"}},
        {"a key after one with a subkey", R"({"version":1,"keys":{"0":{"keys":{"1":{}}},"A":)", "}}",
         R"(key "A" is not an object)", "{}", {"0", "0\\1", "A"}},
        {"a key's subkeys", R"({"version":1,"keys":{"A":{"keys":)", "}}}", R"(the subkeys of key "A" are not an object)", "{}",
         {"A"}},
        {"a key's values", R"({"version":1,"keys":{"A":{"values":)", "}}}", R"(the values of key "A" are not an object)", "{}",
         {"A"}},
        {"a value", R"({"version":1,"keys":{"A":{"values":{"x":)", R"(,"y":"keep"}}}})",
         R"(value "x" of key "A" is not a string)", "", {}},
        {"an unknown member of the root", R"({"version":1,"keys":{},"extra":)", "}", R"(the root has an unexpected member "extra")", "",
         {}},
        {"an unknown member of a key", R"({"version":1,"keys":{"A":{"extra":)", "}}}", R"(key "A" has an unexpected member "extra")", "",
         {}},
    };
    const std::string path = Path("registry.json"), head = "the registration store " + path + " is damaged: ";
    for (const Place& place : places) {
        for (const auto& [kind, value] : kinds) {
            SCOPED_TRACE(std::string(kind) + " as " + place.what);
            const std::string text = place.head + value + place.tail;
            WriteFile(path, text);
            RegistryStore store(path);
            // The load comes first because a successful update rewrites the file. The other way
            // round, the load would see the added key and no longer the text under test.
            std::optional<ErrorInfo> loaded = ErrorOf([&] { store.Load(); });
            std::optional<ErrorInfo> updated =
                ErrorOf([&] { RegistryStore::Update(path, [](RegistryStore& s) { s.SetValue("New", "", "n"); }); });
            if (place.taken == value) {
                ASSERT_FALSE(loaded) << ToUtf8(loaded->description);
                EXPECT_EQ(Flatten(store), place.read);
                ASSERT_FALSE(updated) << ToUtf8(updated->description);
                std::set<std::string> expected = place.read;
                // An accepted update adds only its own key and value to what the file held. The
                // store is loaded once more and compared in full, so anything lost in rewriting
                // would be noticed.
                expected.insert({"New", "New|=n"});
                store.Load();
                EXPECT_EQ(Flatten(store), expected);
                continue;
            }
            std::string damage = place.damage;
            // Puts the value under test into the expected message: "its format version [%] is not
            // 1" becomes "its format version [null] is not 1" for null. Messages without the mark
            // stay as they are.
            if (const size_t at = damage.find('%'); at != std::string::npos) damage.replace(at, 1, value);
            for (const std::optional<ErrorInfo>& error : {loaded, updated}) {
                ASSERT_TRUE(error);
                EXPECT_EQ(error->number, E_FAIL);
                EXPECT_EQ(ToUtf8(error->description), head + damage);
            }
            EXPECT_EQ(ReadFile(path), text);
        }
    }
}

// A version other than 1 is quoted in the damage as the file gives it: its sign, its digits, the order
// of its elements. The ones next to 1 are refused as well, and so are the largest whole numbers.
TEST_F(RegistryStoreTest, ADamagedVersionIsQuotedAsTheFileGivesIt) {
    // 1.0 is refused although it equals 1 in value, and "1" because it is text. The two long
    // numbers are the ends of the 64-bit ranges, unsigned and signed, whose digits would not
    // survive a detour through a double.
    const char* const versions[] = {
        "0", "2", "-1", "1.0", R"("1")", "[1,2]", "[2,1]", "[1]", "18446744073709551615", "-9223372036854775808",
        R"({"a":[true,false,null,-1,1.5]})",
    };
    for (const char* version : versions) {
        SCOPED_TRACE(version);
        EXPECT_EQ(DamageOf(Path("registry.json"), std::string(R"({"keys":{},"version":)") + version + "}"),
                  std::string("its format version ") + version + " is not 1");
    }
}

TEST_F(RegistryStoreTest, StoreOfExactlyTheSizeLimitIsReadAndRewritten) {
    const std::string path = Path("registry.json");
    // These two parts have to match what a save writes byte for byte: no blanks, "keys" before
    // "version", and a line end. Otherwise the comparison after the rewrite could not hold.
    const std::string head = R"({"keys":{"A":{"values":{"":")", tail = "\"}}},\"version\":1}\n";
    // The value fills whatever the frame leaves free, so the file is exactly as long as the limit.
    // The closing line end counts towards the size as well.
    const std::string text = head + std::string(RegistryStore::kMaxFileBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(text.size(), RegistryStore::kMaxFileBytes);
    WriteFile(path, text);
    // Writes the value back unchanged, so the new file has the same size and must pass the limit
    // on saving as well as on loading.
    RegistryStore::Update(path, [](RegistryStore& s) { s.SetValue("A", "", *s.GetValue("A")); });
    EXPECT_EQ(ReadFile(path), text);
}

TEST_F(RegistryStoreTest, StoreThatWouldBeTooLargeIsNotWritten) {
    SaveOldStore(Path("registry.json"));
    const std::string before = ReadFile(Path("registry.json"));
    RegistryStore store(Path("registry.json"));
    store.Load();
    // The value alone has the size of the largest file allowed. Setting it succeeds, and only the
    // save, which adds the surrounding JSON, goes past the limit.
    store.SetValue("Big", "", std::string(RegistryStore::kMaxFileBytes, 'x'));
    std::optional<ErrorInfo> error = ErrorOf([&] { store.Save(); });
    ASSERT_TRUE(error);
    // A store that is too large is reported as a write error here, while loading such a file gives
    // E_FAIL. The old file must stay, and no temporary may be left next to it.
    EXPECT_EQ(error->number, REGDB_E_WRITEREGDB);
    EXPECT_NE(ToUtf8(error->description).find("larger than"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("registry.json")), before);
    EXPECT_EQ(FolderEntries(folder_), (std::set<std::string>{"registry.json"}));
}

// ---------------------------------------------------------------------------------------------
// Locked updates

TEST_F(RegistryStoreTest, ConcurrentUpdatesFromTwoProcessesLoseNothing) {
    const std::string path = Path("ddhost/registry.json");  // Update creates the folder
    // The pipe serves as a starting gate and carries no data. The children wait in a read that
    // ends once every copy of the write end is closed, so their updates overlap as much as
    // possible.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child first gives up its own copy of the write end, since it would otherwise wait
        // for itself. It leaves through _exit on every path, so it does not go on to run the rest
        // of the tests as a second copy of the program.
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            // A result of 0 means the gate is closed and ends the loop. Only a read interrupted by
            // a signal is repeated.
            while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
            }  // both start when the gate closes
            try {
                for (int i = 0; i < 50; ++i)
                    RegistryStore::Update(path, [&](RegistryStore& store) {
                        // Every update writes a name of its own under the same key. If one process
                        // loaded the store before the other had saved, its save would drop that
                        // entry and the count at the end would fall short.
                        store.SetValue("Counters", prefix + std::to_string(i), std::to_string(i));
                    });
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // An exception in a child ends it with status 1, so a failed update is seen here and not
        // only through a missing value later on.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    RegistryStore store(path);
    store.Load();
    std::vector<std::pair<std::string, std::string>> values = store.Values("Counters");
    // Two processes with 50 names each give 100 values. The checks below also compare the text of
    // each, so an entry under the right name with wrong contents would be found.
    EXPECT_EQ(values.size(), 100u);
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(store.GetValue("Counters", prefix + std::to_string(i)), std::to_string(i)) << prefix << i;
    // The lock file stays next to the store after the updates, which is expected, whereas
    // temporary files must be gone.
    EXPECT_EQ(FolderEntries(Path("ddhost")), (std::set<std::string>{"registry.json", "registry.json.lock"}));
}

TEST_F(RegistryStoreTest, UpdateSavesNothingWhenTheEditFailsAndReleasesTheLock) {
    const std::string path = Path("registry.json");
    SaveOldStore(path);
    const std::string before = ReadFile(path);

    // The edit changes the store in memory before it throws. The exception has to reach the caller
    // unchanged, and the half-made edit must not reach the file.
    EXPECT_THROW(RegistryStore::Update(path,
                                       [](RegistryStore& store) {
                                           store.SetValue("New", "", "x");
                                           throw std::runtime_error("edit failed");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(path), before);

    // Opens the lock file that the failed update left behind. A lock taken with flock belongs to
    // the open file and not to the process, so a lock still held by the update would refuse this
    // one even within the same process. LOCK_NB turns that into a failure and not an endless wait.
    int fd = ::open((path + ".lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock is still held";
    ::close(fd);

    WriteFile(path, "{");
    // The edit does nothing, so the error can only come from loading. A damaged store must not be
    // replaced by an empty one, even if the edit itself would succeed.
    std::optional<ErrorInfo> error = ErrorOf([&] { RegistryStore::Update(path, [](RegistryStore&) {}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, E_FAIL);
    EXPECT_EQ(ReadFile(path), "{");
}

// Every file and folder below `folder`, with the target of each symbolic link.
std::set<std::string> Tree(const std::string& folder) {
    std::set<std::string> names;
    // The iterator lists links to folders without entering them. The result covers names and link
    // targets but not the contents of files, so callers compare contents separately.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(entry.path(), folder).string();
        // With the target added, a link that was pointed elsewhere or replaced by a regular file
        // changes the set.
        if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
        names.insert(name);
    }
    return names;
}

void SetKey(RegistryStore& store) { store.SetValue("Key", "", "new"); }

TEST_F(RegistryStoreTest, UpdateThatCannotSucceedCreatesNothing) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> prepare;  // folder -> store path
        HRESULT number;
        const char* reason;  // part of the description
    };
    // The damaged store is the one row with E_FAIL, since reading it fails before there is
    // anything to write. A path ending in a separator is a bad argument, and the other rows report
    // that the store cannot be written.
    const Case cases[] = {
        {"path ending in a separator", [](const std::string& f) { return f + "/new/"; }, E_INVALIDARG, "folder"},
        {"store is a folder",
         [](const std::string& f) {
             fs::create_directory(f + "/registry.json");
             return f + "/registry.json";
         },
         REGDB_E_WRITEREGDB, std::strerror(EISDIR)},
        {"parent is a file",
         [](const std::string& f) {
             WriteFile(f + "/plain", "plain text");
             return f + "/plain/registry.json";
         },
         REGDB_E_WRITEREGDB, std::strerror(ENOTDIR)},
        {"read-only store",
         [](const std::string& f) {
             SaveOldStore(f + "/registry.json");
             // The folder stays writable, so it would still be possible to put a new file in the
             // old one's place. The refusal has to come from the mode of the store file itself.
             fs::permissions(f + "/registry.json", fs::perms::owner_read | fs::perms::group_read);
             return f + "/registry.json";
         },
         REGDB_E_WRITEREGDB, "read-only"},
        {"link to nothing",
         [](const std::string& f) {
             // The link leads to a file in a folder that does not exist. The update must neither
             // create that target nor replace the link with a regular file.
             EXPECT_EQ(::symlink((f + "/gone/registry.json").c_str(), (f + "/registry.json").c_str()), 0);
             return f + "/registry.json";
         },
         REGDB_E_WRITEREGDB, "symbolic link"},
        {"damaged store",
         [](const std::string& f) {
             WriteFile(f + "/registry.json", "{");
             return f + "/registry.json";
         },
         E_FAIL, "damaged"},
        {"lock file is a link",
         [](const std::string& f) {
             SaveOldStore(f + "/registry.json");
             // The link stands where the lock file belongs and points to a name that does not
             // exist. Opening it for creation would make a file there, which the comparison of the
             // tree would reveal.
             EXPECT_EQ(::symlink((f + "/elsewhere").c_str(), (f + "/registry.json.lock").c_str()), 0);
             return f + "/registry.json";
         },
         REGDB_E_WRITEREGDB, "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets a folder of its own: the old one is removed with its permissions
        // restored, and SetUp stores the name of a new one in folder_. Paths must therefore be
        // built after this point and not kept from the row before.
        TearDown();
        SetUp();
        const std::string path = c.prepare(folder_);
        // Taken after the set-up, so everything the row itself creates belongs to the expected
        // state. A lock file, a temporary or a new folder left by the refused update would be an
        // extra entry.
        const std::set<std::string> before = Tree(folder_);
        const std::string storeBefore = fs::is_regular_file(path) ? ReadFile(path) : "";
        std::optional<ErrorInfo> error = ErrorOf([&] { RegistryStore::Update(path, SetKey); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, c.number);
        EXPECT_NE(ToUtf8(error->description).find(c.reason), std::string::npos) << ToUtf8(error->description);
        EXPECT_EQ(Tree(folder_), before);
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(ReadFile(path), storeBefore);
        }
    }
}

TEST_F(RegistryStoreTest, StoreThatIsALinkIsWrittenThroughToItsFile) {
    fs::create_directory(Path("real"));
    SaveOldStore(Path("real/store.json"));
    // A relative target is resolved from the folder that holds the link and not from the working
    // folder.
    ASSERT_EQ(::symlink("real/store.json", Path("registry.json").c_str()), 0);
    RegistryStore::Update(Path("registry.json"), SetKey);

    // Replacing the path itself would turn the link into a regular file and leave the real store
    // out of date. The link must stay, and both the new key and the old one must be found in the
    // file it leads to.
    EXPECT_TRUE(fs::is_symlink(Path("registry.json")));
    RegistryStore target(Path("real/store.json"));
    target.Load();
    EXPECT_EQ(target.GetValue("Key"), "new");
    EXPECT_EQ(target.GetValue("Old"), "previous contents");
    // One lock for every path that leads to the store.
    EXPECT_EQ(FolderEntries(Path("real")), (std::set<std::string>{"store.json", "store.json.lock"}));
    // Nothing is added next to the link. Lock and temporary files belong in the folder of the real
    // store.
    EXPECT_EQ(FolderEntries(folder_), (std::set<std::string>{"real", "registry.json"}));
}

TEST_F(RegistryStoreTest, SavingKeepsTheStoresMode) {
    // The modes are 0640 and 0604. A newly created store gives no rights to group or others, so
    // either mode can be seen afterwards only if the update carried it over from the old file.
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}) {
        SaveOldStore(Path("registry.json"));
        fs::permissions(Path("registry.json"), mode);
        RegistryStore::Update(Path("registry.json"), SetKey);
        EXPECT_EQ(fs::status(Path("registry.json")).permissions(), mode);
    }
}

TEST_F(RegistryStoreTest, UpdateRemovesTemporariesThatInterruptedSavesLeft) {
    SaveOldStore(Path("registry.json"));
    // Removed are only names made of a dot, the store's name, ".tmp-" and exactly six characters,
    // as in the first two. The others miss this by one point each: "keep" has four characters, one
    // belongs to another store and one lacks the leading dot.
    for (const char* name : {".registry.json.tmp-Ab3xZ9", ".registry.json.tmp-000000", ".registry.json.tmp-keep",
                             ".other.json.tmp-Ab3xZ9", "registry.json.tmp-Ab3xZ9"})
        WriteFile(Path(name), "left behind");
    // The name fits the pattern, as "folder" has six letters, but it is a folder and not a file,
    // so it has to stay.
    fs::create_directory(Path(".registry.json.tmp-folder"));
    RegistryStore::Update(Path("registry.json"), SetKey);
    EXPECT_EQ(FolderEntries(folder_),
              (std::set<std::string>{"registry.json", "registry.json.lock", ".registry.json.tmp-keep",
                                     ".other.json.tmp-Ab3xZ9", "registry.json.tmp-Ab3xZ9", ".registry.json.tmp-folder"}));
}

// ---------------------------------------------------------------------------------------------
// Default location

TEST(RegistryStoreDefaultPath, FollowsTheEnvironment) {
    struct Case {
        const char* registryFile;
        const char* configHome;
        const char* home;
        const char* expected;
    };
    // QZ_REGISTRY_FILE wins and is used as given, even when relative. XDG_CONFIG_HOME counts only
    // as an absolute path, and a slash at its end is not doubled. In all other cases the store
    // lies below .config in the home folder. An empty variable is treated as if it were not there.
    const Case cases[] = {
        {"/srv/registry.json", "/cfg", "/home/user", "/srv/registry.json"},
        {"relative/registry.json", nullptr, "/home/user", "relative/registry.json"},
        {nullptr, "/cfg", "/home/user", "/cfg/ddhost/registry.json"},
        {"", "/cfg", "/home/user", "/cfg/ddhost/registry.json"},
        {nullptr, "/cfg/", "/home/user", "/cfg/ddhost/registry.json"},
        {nullptr, nullptr, "/home/user", "/home/user/.config/ddhost/registry.json"},
        {nullptr, "", "/home/user", "/home/user/.config/ddhost/registry.json"},
        {nullptr, "relative/cfg", "/home/user", "/home/user/.config/ddhost/registry.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv env;
        env.Set("QZ_REGISTRY_FILE", c.registryFile);
        env.Set("XDG_CONFIG_HOME", c.configHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(RegistryStore::DefaultPath(), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Self-registration

constexpr GUID kTypeLib = MakeGuid("{C199B804-7F3B-4915-8551-73360AF323A3}");
// The same identifier as the constant above, but as the text the store holds in key names and
// values. The two have to be changed together.
constexpr char kTypeLibText[] = "{C199B804-7F3B-4915-8551-73360AF323A3}";

struct ClassText {
    const char* clsid;
    const char* className;
    const char* iid;
};
// Tests pick these entries by position and expect KernelInformation first and DDDataModel second,
// so the order matters.
constexpr ClassText kClassTexts[] = {
    {"{06035D02-6E1A-443B-85FC-A091CF976CC6}", "KernelInformation", "{223F0D25-3F63-451B-B931-8604DAB067A9}"},
    {"{644A5480-1C9F-4DFA-960C-72F377F91FD0}", "DDDataModel", "{A77581EE-5B58-4E18-A2C2-2863AACEE2B8}"},
};

std::vector<ClassRegistration> ComponentClasses() {
    // The program id is the common prefix, a dot and the class name. The expected entries and the
    // lookups below build it in the same way.
    std::vector<ClassRegistration> classes;
    for (const ClassText& c : kClassTexts)
        classes.push_back({MakeGuid(c.clsid), c.className, std::string("QZRWLNA6K815309.") + c.className, MakeGuid(c.iid)});
    return classes;
}

// What registering the component's two classes with library `path` must leave in an empty store.
std::set<std::string> ExpectedRegistration(const std::string& path) {
    // Flatten reports each key on a line of its own, so keys that merely lead to others are listed
    // too, such as the version key and the "0" below the type library. Leaving one out would make
    // the comparison fail.
    const std::string tl = kTypeLibText;
    std::set<std::string> lines = {"CLSID", "Interface", "TypeLib", "TypeLib\\" + tl, "TypeLib\\" + tl + "\\1.0",
                                   "TypeLib\\" + tl + "\\1.0\\0", "TypeLib\\" + tl + "\\1.0\\0\\linux",
                                   "TypeLib\\" + tl + "\\1.0\\0\\linux|=" + path};
    for (const ClassText& c : kClassTexts) {
        const std::string cls = std::string("CLSID\\") + c.clsid;
        const std::string prog = std::string("QZRWLNA6K815309.") + c.className;
        const std::string itf = std::string("Interface\\") + c.iid;
        // These lines belong to one class: its entry under CLSID, its program id and its
        // interface. The class points to the program id and the program id points back to the
        // class, while the interface has the class name with an underscore in front.
        lines.insert({cls, cls + "|=" + c.className, cls + "\\InprocServer32", cls + "\\InprocServer32|=" + path,
                      cls + "\\InprocServer32|ThreadingModel=Apartment", cls + "\\ProgID", cls + "\\ProgID|=" + prog,
                      cls + "\\TypeLib", cls + "\\TypeLib|=" + tl, cls + "\\Version", cls + "\\Version|=1.0",
                      prog, prog + "|=" + c.className, prog + "\\CLSID", prog + "\\CLSID|=" + c.clsid,
                      itf, itf + "|=_" + c.className, itf + "\\ProxyStubClsid32",
                      itf + "\\ProxyStubClsid32|={00020424-0000-0000-C000-000000000046}", itf + "\\TypeLib",
                      itf + "\\TypeLib|=" + tl, itf + "\\TypeLib|Version=1.0"});
    }
    return lines;
}

class ServerRegistrationTest : public TempFolderTest {
protected:
    void SetUp() override {
        // The base has to run first, because Path builds on the folder it creates.
        TempFolderTest::SetUp();
        fs::create_directory(Path("lib"));
        library_ = Path("lib/QZRWLNA6K815309.so");
        // The file only has to exist. Registration is given a path and a list of classes and does
        // not load the library, so plain text will do.
        WriteFile(library_, "not really a library");
    }
    std::string library_;
};

TEST_F(ServerRegistrationTest, RegisterWritesExactlyTheClassInterfaceProgramIdAndTypeLibraryEntries) {
    RegistryStore store(Path("registry.json"));
    // Leftovers of an older registration under the component's own ids go.
    store.SetValue(std::string("CLSID\\") + kClassTexts[0].clsid + "\\LocalServer32", "", "/old/server");
    // These entries lie below keys that the registration owns, yet it writes none of these names
    // itself. They disappear only if it clears its own keys before writing, and the exact
    // comparison would show any that remained.
    store.SetValue(std::string("Interface\\") + kClassTexts[1].iid + "\\NumMethods", "", "7");
    store.SetValue(std::string("TypeLib\\") + kTypeLibText + "\\1.0\\0\\win32", "", "/old/server");
    RegisterServer(store, library_, kTypeLib, "1.0", ComponentClasses());
    EXPECT_EQ(Flatten(store), ExpectedRegistration(library_));

    RegisterServer(store, library_, kTypeLib, "1.0", ComponentClasses());  // registering twice changes nothing
    EXPECT_EQ(Flatten(store), ExpectedRegistration(library_));

    // The second library exists next to the first. Every entry holding a path must change to it,
    // so no line with the old path may be left.
    const std::string moved = Path("lib/moved.so");
    WriteFile(moved, "another copy");
    RegisterServer(store, moved, kTypeLib, "1.0", ComponentClasses());  // the new registration replaces the old
    EXPECT_EQ(Flatten(store), ExpectedRegistration(moved));
}

TEST_F(ServerRegistrationTest, RuntimeLookupsFindTheRegisteredClassesThroughTheFile) {
    const std::string path = Path("registry.json");
    RegistryStore::Update(path, [&](RegistryStore& store) {
        RegisterServer(store, library_, kTypeLib, "1.0", ComponentClasses());
    });
    RegistryStore store(path);
    store.Load();
    // Added only to the copy in memory. The program id has a CLSID entry whose text is no
    // identifier, and the lookup must answer that there is no such class instead of raising an
    // error.
    store.SetValue("Broken.Program\\CLSID", "", "not an identifier");

    struct ByProgId {
        const char* progId;
        std::optional<GUID> expected;
    };
    // A program id is found in any case. "CLSID" exists as a key but has no class identifier below
    // it, and an id with a separator or an empty one must not reach into other parts of the store.
    // All of these give no result rather than an error.
    const ByProgId byProgId[] = {
        {"QZRWLNA6K815309.KernelInformation", MakeGuid(kClassTexts[0].clsid)},
        {"QZRWLNA6K815309.DDDataModel", MakeGuid(kClassTexts[1].clsid)},
        {"qzrwlna6k815309.dddatamodel", MakeGuid(kClassTexts[1].clsid)},
        {"QZRWLNA6K815309.Other", std::nullopt},
        {"QZRWLNA6K815309", std::nullopt},
        {"CLSID", std::nullopt},
        {"CLSID\\{06035D02-6E1A-443B-85FC-A091CF976CC6}", std::nullopt},
        {"Broken.Program", std::nullopt},
        {"", std::nullopt},
    };
    for (const ByProgId& c : byProgId) {
        SCOPED_TRACE(c.progId);
        EXPECT_EQ(FindClassByProgId(store, c.progId), c.expected);
    }
    for (const ClassText& c : kClassTexts) EXPECT_EQ(FindInprocServer(store, MakeGuid(c.clsid)), library_) << c.className;
    // An interface identifier is registered, but not as a class, so looking for its server must
    // find nothing.
    EXPECT_EQ(FindInprocServer(store, MakeGuid(kClassTexts[0].iid)), std::nullopt);
    EXPECT_EQ(FindInprocServer(store, MakeGuid("{00000000-0000-0000-0000-000000000001}")), std::nullopt);

    // Works on the loaded copy in memory. Both ways to a class have to be gone afterwards, by its
    // identifier and by its program id.
    UnregisterServer(store, kTypeLib, ComponentClasses());
    for (const ClassText& c : kClassTexts) {
        EXPECT_EQ(FindInprocServer(store, MakeGuid(c.clsid)), std::nullopt);
        EXPECT_EQ(FindClassByProgId(store, std::string("QZRWLNA6K815309.") + c.className), std::nullopt);
    }
}

TEST_F(ServerRegistrationTest, UnregisterRemovesEverythingRegisterAddedAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(RegistryStore&)> fill;
    };
    const Case cases[] = {
        {"empty store", [](RegistryStore&) {}},
        {"store with other entries",
         [](RegistryStore& s) {
             s.SetValue("CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32", "", "/opt/other.so");
             s.SetValue("Interface\\{11111111-2222-3333-4444-666666666666}", "", "_Other");
             s.SetValue("TypeLib\\{11111111-2222-3333-4444-777777777777}\\2.0\\0\\linux", "", "/opt/other.so");
             s.SetValue("Other.Program\\CLSID", "", "{11111111-2222-3333-4444-555555555555}");
             s.SetValue("Software\\Settings", "Mode", "on");
         }},
        {"store with empty top-level keys of someone else's",
         [](RegistryStore& s) {
             // These top-level keys hold values of their own. They must stay after the component's
             // entries below them are gone, whereas in an empty store the same keys were created
             // by the registration and have to disappear with it.
             s.SetValue("CLSID", "Note", "kept");
             s.SetValue("Interface", "", "kept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegistryStore store(Path("registry.json"));
        c.fill(store);
        const std::set<std::string> before = Flatten(store);
        RegisterServer(store, library_, kTypeLib, "1.0", ComponentClasses());
        // Makes sure that registering changed something. Otherwise the comparison after the
        // removal would also pass if neither function did anything.
        EXPECT_NE(Flatten(store), before);
        UnregisterServer(store, kTypeLib, ComponentClasses());
        EXPECT_EQ(Flatten(store), before);
        UnregisterServer(store, kTypeLib, ComponentClasses());  // nothing left to remove
        EXPECT_EQ(Flatten(store), before);
    }
}

TEST_F(ServerRegistrationTest, UnregisterKeepsAProgramIdThatNowNamesAnotherClass) {
    RegistryStore store(Path("registry.json"));
    RegisterServer(store, library_, kTypeLib, "1.0", ComponentClasses());
    // The program id now leads to another class, as if another component had taken it over after
    // the registration.
    store.SetValue("QZRWLNA6K815309.KernelInformation\\CLSID", "", "{11111111-2222-3333-4444-555555555555}");
    UnregisterServer(store, kTypeLib, ComponentClasses());
    // The program id stays complete, with its own text and the foreign class identifier, while
    // everything else goes, including the component's class that once used this id.
    EXPECT_EQ(Flatten(store),
              (std::set<std::string>{"QZRWLNA6K815309.KernelInformation",
                                     "QZRWLNA6K815309.KernelInformation|=KernelInformation",
                                     "QZRWLNA6K815309.KernelInformation\\CLSID",
                                     "QZRWLNA6K815309.KernelInformation\\CLSID|={11111111-2222-3333-4444-555555555555}"}));
}

TEST_F(ServerRegistrationTest, RefusesBadArgumentsWithoutWritingAnything) {
    // The link exists but its target does not, so a check that looked only at the link itself
    // would accept it as a library.
    ASSERT_EQ(::symlink(Path("lib/gone.so").c_str(), Path("dangling.so").c_str()), 0);
    struct Case {
        const char* what;
        std::string library;
        const char* version;
        std::string className;
        std::string progId;
    };
    const std::string lib = library_;
    // Each row has one bad argument and is valid otherwise, so the refusal can be traced to that
    // one. A program id equal to a top-level key such as CLSID would mix its entries with those of
    // all classes.
    const Case cases[] = {
        {"missing library", Path("lib/missing.so"), "1.0", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"dangling link", Path("dangling.so"), "1.0", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"folder as library", Path("lib"), "1.0", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"empty library path", "", "1.0", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"empty version", lib, "", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"version without minor", lib, "1", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"version with separator", lib, "1.0\\0", "KernelInformation", "QZRWLNA6K815309.KernelInformation"},
        {"empty class name", lib, "1.0", "", "QZRWLNA6K815309.KernelInformation"},
        {"class name with blank", lib, "1.0", "Kernel Information", "QZRWLNA6K815309.KernelInformation"},
        {"empty program id", lib, "1.0", "KernelInformation", ""},
        {"program id naming a top-level key", lib, "1.0", "KernelInformation", "CLSID"},
        {"program id with separator", lib, "1.0", "KernelInformation", "QZRWLNA6K815309\\KernelInformation"},
        {"program id starting with a digit", lib, "1.0", "KernelInformation", "1QZ.KernelInformation"},
    };
    RegistryStore store(Path("registry.json"));
    store.SetValue("Software\\Settings", "Mode", "on");
    const std::set<std::string> before = Flatten(store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ClassRegistration> classes = ComponentClasses();
        // The bad entry replaces the last class, so the one before it is valid. All arguments have
        // to be checked before the first write, or the entries of that earlier class would show up
        // in the comparison.
        classes.back() = {MakeGuid(kClassTexts[0].clsid), c.className, c.progId, MakeGuid(kClassTexts[0].iid)};
        std::optional<ErrorInfo> error = ErrorOf([&] { RegisterServer(store, c.library, kTypeLib, c.version, classes); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, E_INVALIDARG);
        EXPECT_EQ(error->source, u"RegisterServer");
        EXPECT_EQ(Flatten(store), before);
    }
}

TEST_F(ServerRegistrationTest, WritesOnlyTheLibrarysResolvedPath) {
    fs::create_directory(Path("real"));
    const std::string resolved = Path("real/component.so");  // the folder is a real path already
    WriteFile(resolved, "library");
    ASSERT_EQ(::symlink(Path("real").c_str(), Path("linked-folder").c_str()), 0);
    // Unlike the folder link above, this one has a relative target, so both kinds of link have to
    // be resolved.
    ASSERT_EQ(::symlink("real/component.so", Path("linked-file.so").c_str()), 0);

    struct CwdRestorer {
        // The working folder belongs to the whole process. It is noted when the object is made and
        // restored by its destructor, also when the test ends early or throws, and still before
        // TearDown removes the folder the process was in.
        std::string saved = fs::current_path().string();
        ~CwdRestorer() { fs::current_path(saved); }
    } restoreCwd;
    fs::current_path(folder_);

    // All of these name the same file: by way of dots, of a link to its folder, of a link to the
    // file itself, or relative to the working folder. Each has to be stored as the one resolved
    // path.
    const std::string given[] = {
        Path("./real/component.so"),
        Path("real/./component.so"),
        Path("linked-folder/component.so"),
        Path("linked-folder/./component.so"),
        Path("linked-file.so"),
        Path("real/../real/component.so"),
        "real/component.so",  // relative to the working folder
        "./linked-file.so",
    };
    for (const std::string& path : given) {
        SCOPED_TRACE(path);
        // A new store for every spelling, so entries from the round before cannot hide a wrong
        // path.
        RegistryStore store(Path("registry.json"));
        RegisterServer(store, path, kTypeLib, "1.0", ComponentClasses());
        EXPECT_EQ(Flatten(store), ExpectedRegistration(resolved));
        for (const std::string& line : Flatten(store)) {
            size_t eq = line.find('=');
            // Only lines with a value are looked at, and of these only values holding a slash,
            // which are the paths. The comparison above already covers them, but this check names
            // the exact line that has an unresolved path.
            if (eq != std::string::npos && line.find('/', eq) != std::string::npos) {
                EXPECT_EQ(line.substr(eq + 1), resolved) << line;
            }
        }
    }
}

}  // namespace
}  // namespace registry_store_test
}  // namespace qz
