// Echoes through the tool: texts quoted from elsewhere (the store's parser, the loader), a line of
// several echoes, and every direction control, each checked as the whole line on stderr.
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

// The parser's message of a store whose one key is `key`, left without its closing quote, as the
// echo rule shows it: the start kept within 200 bytes, whole characters of `key` (each escaped as
// `keyShown`), "..." and the message's whole size.
std::string ShownCutAtAKey(const std::string& message, const std::string& key, const std::string& keyShown, size_t keyBytes) {
    const size_t keyStart = message.find(key);
    EXPECT_LT(keyStart, 200u) << message;
    const size_t wholeCharacters = (200 - keyStart) / keyBytes;
    return message.substr(0, keyStart) + Repeated(keyShown, wholeCharacters) + "... (" + std::to_string(message.size()) + " bytes)";
}

// The registration store's parser quotes the file's bytes: they are echoed by the rule, escaped and cut
// to 200 bytes of the parser's message, with that message's size, whatever the key's size.
TEST_F(CliTest, ADamagedStoreShowsTheParsersMessageByTheRule) {
    const std::string open = "{\"version\":1,\"keys\":{\"";
    const std::string strayByte = "{\"ab\x80\"}";
    const std::string longKey = open + std::string(3000, 'k');
    const std::string overrides = open + Repeated("\xE2\x80\xAE", 600);
    std::string strayShown = ParserMessage(strayByte);
    ASSERT_LE(strayShown.size(), 200u) << strayShown;
    strayShown.replace(strayShown.find('\x80'), 1, "\\x80");
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a stray byte", strayByte, strayShown},
        {"a key of 3,000 bytes", longKey, ShownCutAtAKey(ParserMessage(longKey), "kkk", "k", 1)},
        {"a key of 600 overrides", overrides, ShownCutAtAKey(ParserMessage(overrides), "\xE2\x80\xAE", "\\xE2\\x80\\xAE", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string store = WriteScript("damaged-store.json", c.text);
        ExpectErrorLine(Ddhost({"register"}, {{"QZ_REGISTRY_FILE", store}}), 1,
                        "ddhost: error 0x80004005 (RegistryStore): the registration store " + store +
                            " is damaged: it is not valid JSON (" + c.shown + ")\n");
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

// Three arguments of 200 stray bytes each, 800 bytes each when escaped: the line is cut within its
// 2,000 bytes between whole escapes, and states no size, as it names no text of that size.
TEST_F(CliTest, ALineOfSeveralEchoesIsCutBetweenEscapesWithNoSize) {
    const std::string stray(200, '\x80');
    const std::string shown = Repeated("\\x80", 200);
    const std::string start = "The following arguments were not expected: " + shown + " " + shown + " ";
    ExpectErrorLine(Ddhost({"info", stray, stray, stray}), 2,
                    "ddhost: " + start + Repeated("\\x80", (2000 - start.size()) / 4) + "...\n");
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
