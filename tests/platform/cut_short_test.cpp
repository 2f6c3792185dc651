// Texts echoed in messages: whole up to 200 bytes, else cut short between whole characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace qz {
namespace {

// One rule, quoted or not: the cut counts the text's own bytes, and a quoted start ends with "..."
// inside its quotes, the whole size after them.
TEST(CutShort, KeepsWholeCharactersWithinTheLimitAndNotesTheSize) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
        std::string quoted;
    };
    const std::string a199(199, 'a');
    const Case cases[] = {
        {"short", "/tmp/store.json", "/tmp/store.json", "'/tmp/store.json'"},
        {"exactly 200 bytes", std::string(200, 'a'), std::string(200, 'a'), "'" + std::string(200, 'a') + "'"},
        {"201 bytes", std::string(201, 'a'), std::string(200, 'a') + "... (201 bytes)", "'" + std::string(200, 'a') + "...' (201 bytes)"},
        // A two-byte letter at bytes 199 and 200 does not fit: the cut comes before it.
        {"a letter across the limit", a199 + "\xC3\xA4" "b", a199 + "... (202 bytes)", "'" + a199 + "...' (202 bytes)"},
        {"a letter ending at the limit", std::string(198, 'a') + "\xC3\xA4" "b", std::string(198, 'a') + "\xC3\xA4... (201 bytes)",
         "'" + std::string(198, 'a') + "\xC3\xA4...' (201 bytes)"},
        // Only the one character the limit cuts is left out: three or four bytes, cut after the first ones.
        {"a three-byte character across the limit", a199 + "\xE2\x82\xAC", a199 + "... (202 bytes)", "'" + a199 + "...' (202 bytes)"},
        {"a four-byte character across the limit", std::string(197, 'a') + "\xF0\x9F\x98\x80" "b",
         std::string(197, 'a') + "... (202 bytes)", "'" + std::string(197, 'a') + "...' (202 bytes)"},
        // Bytes that begin no character (stray continuation bytes, Latin-1 text) stay up to the limit.
        {"stray continuation bytes", "a" + std::string(299, '\x80'), "a" + std::string(199, '\x80') + "... (300 bytes)",
         "'a" + std::string(199, '\x80') + "...' (300 bytes)"},
        {"a character then stray bytes", std::string(196, 'a') + "\xC3\xA4" + std::string(10, '\xB0'),
         std::string(196, 'a') + "\xC3\xA4\xB0\xB0... (208 bytes)", "'" + std::string(196, 'a') + "\xC3\xA4\xB0\xB0...' (208 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutShort(c.text), c.shown);
        EXPECT_EQ(QuotedShort(c.text, '\''), c.quoted);
    }
    // What a message shows of the start kept may differ from it (escaped); the cut is the text's.
    auto doubled = [](std::string_view start) { return std::string(start) + std::string(start); };
    EXPECT_EQ(CutShort(std::string(201, 'a'), kShownBytes, doubled), std::string(400, 'a') + "... (201 bytes)");
}

}  // namespace
}  // namespace qz
