// Texts shown on a terminal: each line escaped as every echo is, the line breaks between them kept.
#include <gtest/gtest.h>

#include <string>

#include "host/value_text.h"

namespace qz::host {
namespace {

// What the lines add to the echo rule (whose escapes the platform's tests hold): a line feed stays a
// line break, wherever it stands; every other control character, a carriage return too, is escaped.
TEST(PrintableLines, KeepsLineFeedsAndEscapesEachLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"one line", "Ger\xC3\xA4t", "Ger\xC3\xA4t"},
        {"two lines, each escaped", "a\x1B[2J\nb\xE2\x80\xAE" "c", "a\\x1B[2J\nb\\xE2\\x80\\xAEc"},
        {"a carriage return before the line feed", "a\r\nb", "a\\x0D\nb"},
        {"empty lines and a line feed at each end", "\n\na\n", "\n\na\n"},
        {"a stray byte at the end of a line", "a\xFF\nb", "a\\xFF\nb"},
        {"a line feed that ends a character's bytes", "a\xC3\nb", "a\\xC3\nb"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableLines(c.text), c.shown);
    }
}

}  // namespace
}  // namespace qz::host
