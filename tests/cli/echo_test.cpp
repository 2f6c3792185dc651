// Echoes through the tool: messages from elsewhere (the store's parser, the loader) and the inputs they
// quote, lines of several echoes, every direction control, and texts none of which would be seen, each
// checked as the whole line on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_test_support.h"

namespace cli_test {
namespace {

const std::string kReplacementCharacter = "\xEF\xBF\xBD";

// A failed run whose stderr is exactly `line`: no U+FFFD in it, nothing on stdout.
void ExpectErrorLine(const Outcome& r, int code, const std::string& line) {
    EXPECT_EQ(r.code, code);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, line);
    EXPECT_EQ(r.err.find(kReplacementCharacter), std::string::npos) << r.err;
}

// What the store's parser says of the text: the message it quotes the file's bytes in.
std::string ParserMessage(const std::string& text) {
    try {
        const nlohmann::json taken = nlohmann::json::parse(text);
        ADD_FAILURE() << "the parser took the text: " << taken.dump();
    } catch (const nlohmann::json::exception& e) {
        return e.what();
    }
    return "";
}

// The text with its one `from` replaced by `to`.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << text;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The registration store's parser quotes the file's bytes: its message is shown whole, escaped, and the
// input it quotes is cut to 200 bytes with that input's own size.
TEST_F(CliTest, ADamagedStoreShowsTheParsersWholeMessageAndCutsTheInputItQuotes) {
    const std::string open = "{\"version\":1,\"keys\":{\"";
    const std::string accents = Repeated("\xC3\xA9", 30);
    const std::string overrides = Repeated("\xE2\x80\xAE", 600);
    const std::string nines(300, '9');
    struct Case {
        const char* what;
        std::string text;
        std::string quoted;  // as the parser quotes it
        std::string shown;   // as the line shows it
    };
    const std::vector<Case> cases = {
        {"a stray byte", "{\"ab\x80\"}", "'\"ab\x80'", "'\"ab\\x80'"},
        {"30 accents before a control character", "{\"version\": 1, \"k\": \"" + accents + "\x01\"}",
         "'\"" + accents + "<U+0001>'", "'\"" + accents + "<U+0001>'"},
        {"a key of 199 bytes, 200 with its quote", open + std::string(199, 'k'), "'\"" + std::string(199, 'k') + "'",
         "'\"" + std::string(199, 'k') + "'"},
        {"a key of 200 bytes, 201 with its quote", open + std::string(200, 'k'), "'\"" + std::string(200, 'k') + "'",
         "'\"" + std::string(199, 'k') + "...' (201 bytes)"},
        {"a key of 3,000 bytes", open + std::string(3000, 'k'), "'\"" + std::string(3000, 'k') + "'",
         "'\"" + std::string(199, 'k') + "...' (3001 bytes)"},
        {"a key of 600 overrides", open + overrides, "'\"" + overrides + "'",
         "'\"" + Repeated("\\xE2\\x80\\xAE", 66) + "...' (1801 bytes)"},
        // What the parser expected follows the input's closing quote; it stays.
        {"a long key before a control character", "{\"version\": 1, \"" + std::string(300, 'x') + "\x02\"}",
         "'\"" + std::string(300, 'x') + "<U+0002>'", "'\"" + std::string(199, 'x') + "...' (309 bytes)"},
        {"a number too large to hold", "{\"version\": 1e" + nines + "}", "'1e" + nines + "'", "'1e" + nines.substr(0, 198) + "...' (302 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = ParserMessage(c.text);
        const std::string store = WriteScript("damaged-store.json", c.text);
        ExpectErrorLine(Ddhost({"register"}, {{"QZ_REGISTRY_FILE", store}}), 1,
                        "ddhost: error 0x80004005 (RegistryStore): the registration store " + store +
                            " is damaged: it is not valid JSON (" + ReplacedOnce(message, c.quoted, c.shown) + ")\n");
    }
    // The parser's own words after the input: what it expected there.
    EXPECT_TRUE(ParserMessage(cases[6].text).ends_with("'; expected string literal")) << ParserMessage(cases[6].text);
}

// A store's format version that is no number is echoed as a text given: whole up to 200 bytes, else cut
// with its own size.
TEST_F(CliTest, AStoresFormatVersionIsCutWithItsOwnSize) {
    struct Case {
        const char* what;
        std::string version;  // as the file writes it
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"200 bytes", "\"" + std::string(198, 'v') + "\"", "\"" + std::string(198, 'v') + "\""},
        {"201 bytes", "\"" + std::string(199, 'v') + "\"", "\"" + std::string(199, 'v') + "... (201 bytes)"},
        {"the next version", "2", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string store = WriteScript("versioned-store.json", "{\"version\": " + c.version + ", \"keys\": {}}");
        ExpectErrorLine(Ddhost({"register"}, {{"QZ_REGISTRY_FILE", store}}), 1,
                        "ddhost: error 0x80004005 (RegistryStore): the registration store " + store + " is damaged: its format version " +
                            c.shown + " is not 1\n");
    }
}

// The loader's message names a dependency it cannot find, from the library's own bytes: a stray byte
// in that name shows as \xNN.
TEST_F(CliTest, TheLoadersMessageShowsAStrayByteEscaped) {
    std::string library = ReadFile(Env("QZ_COMPONENT_LIBRARY"));
    const std::string needed = std::string("libqzplatform.so") + '\0';
    const size_t at = library.find(needed);
    ASSERT_NE(at, std::string::npos) << "the component needs the platform library";
    ASSERT_EQ(library.find(needed, at + 1), std::string::npos);
    library.replace(at, needed.size(), std::string("libqzplatfor\xE9.so") + '\0');
    const std::string copy = WriteScript("needs-a-stray-name.so", library);
    ExpectErrorLine(Ddhost({"--library", copy, "info"}), 1,
                    "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library " + copy +
                        ": libqzplatfor\\xE9.so: cannot open shared object file: No such file or directory\n");
}

// A dependency's name of 244 bytes is cut to 200 with its own size; the loader's reason stays whole. So
// is one of 245 bytes that holds ": ", as the loader puts between a name and its reason: the size shown
// is the whole name's, never that of the part before its ": ".
TEST_F(CliTest, TheLoadersMessageKeepsItsReasonAfterALongName) {
    struct Case {
        std::string library;
        std::string name;
    };
    const std::vector<Case> cases = {
        {QZ_NEEDS_A_LONG_NAME, "libqz" + std::string(236, 'd') + ".so"},
        {QZ_NEEDS_A_NAME_WITH_A_COLON, "lib" + std::string(207, 'a') + ": " + std::string(30, 'b') + ".so"},
    };
    ASSERT_EQ(cases[0].name.size(), 244u);
    ASSERT_EQ(cases[1].name.size(), 245u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        ExpectErrorLine(Ddhost({"--library", c.library, "info"}), 1,
                        "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library " + c.library + ": " +
                            c.name.substr(0, 200) + "... (" + std::to_string(c.name.size()) +
                            " bytes): cannot open shared object file: No such file or directory\n");
    }
}

// A library that needs a function no library defines: the loader names the library (by the descriptor
// the tool loaded it through) and the function, whose name is cut by the rule with its own size, at
// either side of 200 bytes and far beyond.
TEST_F(CliTest, TheLoadersMessageCutsAnUndefinedSymbolWithItsOwnSize) {
    struct Case {
        std::string library;
        std::string symbol;  // as shown
    };
    const std::string start(200, 's');
    const std::vector<Case> cases = {
        {QZ_NEEDS_SYMBOL_200, start},
        {QZ_NEEDS_SYMBOL_201, start + "... (201 bytes)"},
        {QZ_NEEDS_SYMBOL_300, start + "... (300 bytes)"},
        {QZ_NEEDS_SYMBOL_2500, start + "... (2500 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        const Outcome r = Ddhost({"--library", c.library, "info"});
        const std::string head = "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library " + c.library + ": /proc/self/fd/";
        const std::string descriptor =
            r.err.starts_with(head) ? r.err.substr(head.size(), r.err.find_first_not_of("0123456789", head.size()) - head.size()) : "";
        EXPECT_FALSE(descriptor.empty()) << r.err;
        ExpectErrorLine(r, 1, head + descriptor + ": undefined symbol: " + c.symbol + "\n");
    }
}

// A copy of the library whose dependency is an absolute path of 2,448 bytes, written at `copy`, that
// names in that path's place one of the same size under the tests' folder (folders of 200 bytes, then
// a file name): that path, its folder made.
std::string CopyNeedingALongPath(const std::string& copy) {
    std::string library = ReadFile(QZ_NEEDS_A_LONG_PATH);
    const size_t at = library.find("/" + std::string(200, 'p'));
    if (at == std::string::npos) {
        ADD_FAILURE() << "the library needs no dependency by a long path";
        return "";
    }
    const size_t size = library.find('\0', at) - at;
    std::string path = TempDir().string();
    while (size - path.size() > 202) path += "/" + std::string(200, 'f');
    path += "/" + std::string(size - path.size() - 1, 'n');
    fs::create_directories(fs::path(path).parent_path());
    library.replace(at, size, path);
    std::ofstream(copy, std::ios::binary) << library;
    return path;
}

// A library whose dependency is an absolute path of 2,448 bytes (folders of 200 bytes) where that
// dependency cannot be loaded: the loader's own words after the path stay whole. Where they can be read
// (a file too short, one that is no ELF, a folder), the path is cut to 200 bytes with its size; where
// they cannot (a library of the other ELF class; a function with a version, as a function's own name
// may end so), the message keeps its first 200 bytes and, after "...", its last 797, no size. A library
// path of control characters, shown four times as long, leaves the line within its 2,000 bytes.
TEST_F(CliTest, TheLoadersMessageKeepsItsWordsAfterALongPath) {
    std::string otherClass = ReadFile(QZ_LONG_NAMED_DEPENDENCY);
    otherClass[4] = 1;  // ELFCLASS32
    const std::string controls(200, '\x01');
    struct Case {
        const char* what;
        std::string folder;  // of the library's copy, under the tests' folder
        std::string dependency;  // what is put at the long path: a file's bytes, a folder when empty
        bool withItsDependency;  // a library without versions beside it, in the place of the versioned one
        std::string words;
        bool named;  // the path is told from the words, and cut with its size
    };
    const std::vector<Case> cases = {
        {"a short file", "", "abc", false, ": file too short", true},
        {"a file that is no ELF", "", std::string(100, 't'), false, ": invalid ELF header", true},
        {"a folder", "", "", false, ": cannot read file data: Is a directory", true},
        {"a library of the other ELF class", "", otherClass, false, ": wrong ELF class: ELFCLASS32", false},
        {"a library of the other ELF class, from a folder of control characters", controls, otherClass, false,
         ": wrong ELF class: ELFCLASS32", false},
        {"the dependency, needing a function at a version that is not there", "", ReadFile(QZ_LONG_PATH_DEPENDENCY), true,
         ": undefined symbol: VersionedFunction, version QZ_VERSION_ONE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(TempDir() / c.folder);
        const std::string copy = (TempDir() / c.folder / "needs-a-long-path.so").string();
        const std::string path = CopyNeedingALongPath(copy);
        ASSERT_EQ(path.size(), 2448u);
        const fs::path beside = fs::path(path).parent_path() / fs::path(QZ_VERSIONED_DEPENDENCY).filename();
        fs::remove_all(path);
        fs::remove(beside);
        if (c.dependency.empty()) fs::create_directory(path);
        else std::ofstream(path, std::ios::binary) << c.dependency;
        if (c.withItsDependency) fs::copy_file(QZ_LONG_NAMED_DEPENDENCY, beside);
        const std::string message = path + c.words;
        const std::string shown = c.named ? path.substr(0, 200) + "... (2448 bytes)" + c.words
                                          : message.substr(0, 200) + "..." + message.substr(message.size() - 797);
        // The copy's path: its control characters are shown escaped, the path cut after 200 bytes.
        const size_t plain = TempDir().string().size() + 1;
        const std::string library =
            c.folder.empty() ? copy : copy.substr(0, plain) + Repeated("\\x01", 200 - plain) + "... (" + std::to_string(copy.size()) + " bytes)";
        ExpectErrorLine(Ddhost({"--library", copy, "info"}), 1,
                        "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library " + library + ": " + shown + "\n");
    }
}

// Three arguments of 200 stray bytes each, 800 bytes each when escaped: the line is cut within its
// 2,000 bytes between whole escapes, and states no size, as it names no text of that size.
TEST_F(CliTest, ALineOfSeveralEchoesIsCutBetweenEscapesWithNoSize) {
    const std::string stray(200, '\x80');
    const std::string shown = Repeated("\\x80", 200);
    const std::string start = "The following arguments were not expected: " + shown + " " + shown + " ";
    ExpectErrorLine(Ddhost({"info", stray, stray, stray}), 2,
                    "ddhost: " + start + Repeated("\\x80", (2000 - start.size()) / 4) + "...\n");
}

// Arguments not expected, each echoed by the rule ("a..." and its size when longer than 200 bytes): a
// line longer than 2,000 bytes is cut at the last place within them that lies between whole parts,
// never inside an echo's "..." and size note, and ends with "..." alone. A table of argument sizes
// and counts, the first argument of 13 bytes to move the notes against the limit.
TEST_F(CliTest, ALineIsCutOnlyBetweenWholePartsNeverInsideASizeNote) {
    struct Part {
        std::string text;
        bool whole;  // a size note with its "...": kept whole or not at all
    };
    for (const size_t size : {199u, 200u, 201u, 1000u}) {
        for (const size_t count : {1u, 9u, 10u, 12u}) {
            SCOPED_TRACE(std::to_string(count) + " arguments of " + std::to_string(size) + " bytes");
            std::vector<std::string> args = {"info", std::string(13, 'b')};
            std::vector<Part> parts = {{"The following arguments were not expected: " + std::string(13, 'b'), false}};
            for (size_t i = 0; i < count; ++i) {
                args.push_back(std::string(size, 'a'));
                parts.push_back({" " + std::string(std::min<size_t>(size, 200), 'a'), false});
                if (size > 200) parts.push_back({"... (" + std::to_string(size) + " bytes)", true});
            }
            parts.push_back({" (run with --help for usage)", false});
            // The places a cut may fall, up to 2,000 bytes: after any byte of plain text, after a note whole.
            std::string line;
            size_t lastCut = 0;
            for (const Part& p : parts) {
                for (size_t i = 0; i < p.text.size(); ++i)
                    if (!p.whole || i + 1 == p.text.size())
                        if (line.size() + i + 1 <= 2000) lastCut = line.size() + i + 1;
                line += p.text;
            }
            const std::string shown = line.size() <= 2000 ? line : line.substr(0, lastCut) + "...";
            ExpectErrorLine(Ddhost(args), 2, "ddhost: " + shown + "\n");
        }
    }
}

// Every character that controls a direction is escaped, U+061C as the eleven others.
TEST_F(CliTest, EveryDirectionControlIsEscaped) {
    const std::string controls =
        "\xD8\x9C" "\xE2\x80\x8E" "\xE2\x80\x8F" "\xE2\x80\xAA" "\xE2\x80\xAB" "\xE2\x80\xAC" "\xE2\x80\xAD" "\xE2\x80\xAE"
        "\xE2\x81\xA6" "\xE2\x81\xA7" "\xE2\x81\xA8" "\xE2\x81\xA9";
    const std::string shown =
        "\\xD8\\x9C" "\\xE2\\x80\\x8E" "\\xE2\\x80\\x8F" "\\xE2\\x80\\xAA" "\\xE2\\x80\\xAB" "\\xE2\\x80\\xAC" "\\xE2\\x80\\xAD"
        "\\xE2\\x80\\xAE" "\\xE2\\x81\\xA6" "\\xE2\\x81\\xA7" "\\xE2\\x81\\xA8" "\\xE2\\x81\\xA9";
    ExpectErrorLine(Ddhost({"run", "a" + controls + "b"}), 1,
                    "ddhost: error 0x80070057 (ddhost): no item named 'a" + shown + "b' of kind method\n");
}


// A folder of the tests' own, emptied, for a run whose relative paths name what it holds.
fs::path EmptyFolder(const std::string& name) {
    const fs::path folder = TempDir() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// An argument not expected and a library's path, shown without quotes, are shown in quotes when none
// of them would be seen: spaces of other kinds and zero-width characters too. U+2061, next to the
// zero-width U+2060, is seen, and shown as it is. Run in an empty folder, where no path names a file.
TEST_F(CliTest, AnArgumentOrPathNoneOfWhichWouldBeSeenIsShownQuoted) {
    const std::string notExpected = "ddhost: The following argument was not expected: ";
    const std::string usage = " (run with --help for usage)\n";
    const std::string cannotLoad = "ddhost: error 0x80070002 (ComponentLibrary): cannot load component library ";
    const std::string noFile = ": No such file or directory\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"U+00A0 not expected", {"info", "\xC2\xA0"}, 2, notExpected + "'\xC2\xA0'" + usage},
        {"U+200B not expected", {"info", "\xE2\x80\x8B"}, 2, notExpected + "'\xE2\x80\x8B'" + usage},
        {"U+3000 not expected", {"info", "\xE3\x80\x80"}, 2, notExpected + "'\xE3\x80\x80'" + usage},
        {"U+2061 not expected", {"info", "\xE2\x81\xA1"}, 2, notExpected + "\xE2\x81\xA1" + usage},
        {"--library U+3000", {"--library", "\xE3\x80\x80", "info"}, 1, cannotLoad + "'\xE3\x80\x80'" + noFile},
        {"--library U+200B", {"--library", "\xE2\x80\x8B", "info"}, 1, cannotLoad + "'\xE2\x80\x8B'" + noFile},
        {"--library U+2061", {"--library", "\xE2\x81\xA1", "info"}, 1, cannotLoad + "\xE2\x81\xA1" + noFile},
    };
    const fs::path folder = EmptyFolder("holding-nothing");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrorLine(DdhostIn(folder, c.args), c.code, c.line);
    }
}

// A path given, and how a message shows it.
struct PathCase {
    const char* what;
    std::string name;
    std::string shown;
};

// A script's path none of which would be seen is shown in quotes where a line's error names it; one
// that is seen is shown as given. The script lies in the tool's working folder, named by itself.
TEST_F(CliTest, AScriptPathNoneOfWhichWouldBeSeenIsShownQuotedInALinesError) {
    const std::vector<PathCase> cases = {
        {"a space", " ", "' '"},
        {"U+3000 and U+2060", "\xE3\x80\x80\xE2\x81\xA0", "'\xE3\x80\x80\xE2\x81\xA0'"},
        {"U+2061", "\xE2\x81\xA1", "\xE2\x81\xA1"},
    };
    const fs::path folder = EmptyFolder("blank-scripts");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder / c.name, std::ios::binary) << "bogus\n";
        ExpectErrorLine(DdhostIn(folder, {"run", "zov_auto_zero", "--script", c.name}), 1,
                        "ddhost: error 0x80070057 (ScriptedUser): " + c.shown +
                            " line 1: unknown answer 'bogus' (ok, choose N, cancel, value X, abort or device ...)\n");
    }
}

// A registration store's path none of which would be seen is shown in quotes where the store is found
// damaged; one that is seen is shown as given. The damaged store is left as it was.
TEST_F(CliTest, AStorePathNoneOfWhichWouldBeSeenIsShownQuotedWhenItIsDamaged) {
    const std::vector<PathCase> cases = {
        {"a space", " ", "' '"},
        {"U+200B and U+00A0", "\xE2\x80\x8B\xC2\xA0", "'\xE2\x80\x8B\xC2\xA0'"},
        {"U+2030", "\xE2\x80\xB0", "\xE2\x80\xB0"},
    };
    const std::string damaged = "{\"keys\":{},\"version\":2}";
    const fs::path folder = EmptyFolder("blank-stores");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder / c.name, std::ios::binary) << damaged;
        ExpectErrorLine(DdhostIn(folder, {"register"}, {{"QZ_REGISTRY_FILE", c.name}}), 1,
                        "ddhost: error 0x80004005 (RegistryStore): the registration store " + c.shown +
                            " is damaged: its format version 2 is not 1\n");
        EXPECT_EQ(ReadFile(folder / c.name), damaged);
    }
}

}  // namespace
}  // namespace cli_test
