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
