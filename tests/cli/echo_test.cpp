// Echoes through the tool: messages from elsewhere (the store's parser, the loader) and the inputs they
// quote, lines of several echoes, and every direction control, each checked as the whole line on stderr.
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

}  // namespace
}  // namespace cli_test
