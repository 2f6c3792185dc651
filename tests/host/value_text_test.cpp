// Texts shown on a terminal: what could steer the terminal is escaped a byte at a time.
#include <gtest/gtest.h>

#include <string>

#include "host/value_text.h"
#include "platform/echo.h"

namespace qz::host {
namespace {

// Format characters that reorder or hide what follows them on a line are escaped as control
// characters are; their neighbours, and other characters beyond ASCII, stay as they are.
TEST(PrintableLines, FormatCharactersAreEscapedByteByByte) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"left-to-right mark U+200E", "a\xE2\x80\x8E" "b", "a\\xE2\\x80\\x8Eb"},
        {"right-to-left mark U+200F", "a\xE2\x80\x8F" "b", "a\\xE2\\x80\\x8Fb"},
        {"left-to-right embedding U+202A", "a\xE2\x80\xAA" "b", "a\\xE2\\x80\\xAAb"},
        {"right-to-left embedding U+202B", "a\xE2\x80\xAB" "b", "a\\xE2\\x80\\xABb"},
        {"pop directional formatting U+202C", "a\xE2\x80\xAC" "b", "a\\xE2\\x80\\xACb"},
        {"left-to-right override U+202D", "a\xE2\x80\xAD" "b", "a\\xE2\\x80\\xADb"},
        {"right-to-left override U+202E", "a\xE2\x80\xAE" "b", "a\\xE2\\x80\\xAEb"},
        {"left-to-right isolate U+2066", "a\xE2\x81\xA6" "b", "a\\xE2\\x81\\xA6b"},
        {"right-to-left isolate U+2067", "a\xE2\x81\xA7" "b", "a\\xE2\\x81\\xA7b"},
        {"first strong isolate U+2068", "a\xE2\x81\xA8" "b", "a\\xE2\\x81\\xA8b"},
        {"pop directional isolate U+2069", "a\xE2\x81\xA9" "b", "a\\xE2\\x81\\xA9b"},
        {"byte-order mark U+FEFF", "\xEF\xBB\xBF" "ab", "\\xEF\\xBB\\xBFab"},
        {"hyphen U+2010 stays", "a\xE2\x80\x90" "b", "a\xE2\x80\x90" "b"},
        {"narrow no-break space U+202F stays", "a\xE2\x80\xAF" "b", "a\xE2\x80\xAF" "b"},
        {"superscript zero U+2070 stays", "a\xE2\x81\xB0" "b", "a\xE2\x81\xB0" "b"},
        {"U+FEFE stays", "a\xEF\xBB\xBE" "b", "a\xEF\xBB\xBE" "b"},
        {"a German letter stays", "Ger\xC3\xA4t", "Ger\xC3\xA4t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Escaped(c.text), c.shown);
        EXPECT_EQ(PrintableLines(c.text + "\n" + c.text), c.shown + "\n" + c.shown);
        EXPECT_EQ(QuotedShort(c.text), "'" + c.shown + "'");
    }
}

}  // namespace
}  // namespace qz::host
