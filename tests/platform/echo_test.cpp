// The echo rule: what is escaped, at either side of each range's end; texts cut short between whole
// characters; a text shown without quotes quoted when none of it would be seen; lines of echoes cut
// between whole escapes and size notes; another library's message kept whole, but for the input it
// quotes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/echo.h"
#include "platform/error.h"

namespace qz {
namespace {

std::string Repeated(std::string_view text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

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
        // What is kept is shown escaped: bytes that begin no character (stray continuation bytes, Latin-1
        // text) stay up to the limit, each as \xNN, as do control and format characters.
        {"stray continuation bytes", "a" + std::string(299, '\x80'), "a" + Repeated("\\x80", 199) + "... (300 bytes)",
         "'a" + Repeated("\\x80", 199) + "...' (300 bytes)"},
        {"a character then stray bytes", std::string(196, 'a') + "\xC3\xA4" + std::string(10, '\xB0'),
         std::string(196, 'a') + "\xC3\xA4\\xB0\\xB0... (208 bytes)", "'" + std::string(196, 'a') + "\xC3\xA4\\xB0\\xB0...' (208 bytes)"},
        // An encoded surrogate (ED A0 80) is no character: the bytes of it that the limit keeps stay.
        {"an encoded surrogate cut after its first byte", a199 + "\xED\xA0\x80" "b", a199 + "\\xED... (203 bytes)",
         "'" + a199 + "\\xED...' (203 bytes)"},
        {"an encoded surrogate cut after its second byte", std::string(198, 'a') + "\xED\xA0\x80" "b",
         std::string(198, 'a') + "\\xED\\xA0... (202 bytes)", "'" + std::string(198, 'a') + "\\xED\\xA0...' (202 bytes)"},
        {"a short text with a stray byte", "ab\xFF" "c", "ab\\xFFc", "'ab\\xFFc'"},
        {"control and format characters", "a\x1B[2J\xE2\x80\xAE" "b\x7F", "a\\x1B[2J\\xE2\\x80\\xAEb\\x7F",
         "'a\\x1B[2J\\xE2\\x80\\xAEb\\x7F'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutShort(c.text), c.shown);
        EXPECT_EQ(QuotedShort(c.text, '\''), c.quoted);
    }
}

// The start of a text whose whole size is not known is cut by the same rule, and ends with "..." alone.
TEST(CutShort, AStartOfUnknownSizeEndsWithTheEllipsisAlone) {
    const std::string a199(199, 'a');
    EXPECT_EQ(QuotedShort(std::string(200, 'a'), '\'', kShownBytes, WholeSize::Unknown), "'" + std::string(200, 'a') + "'");
    EXPECT_EQ(QuotedShort(a199 + "\xC3\xA4" "b", '\'', kShownBytes, WholeSize::Unknown), "'" + a199 + "...'");
    EXPECT_EQ(CutShort("a" + std::string(299, '\x80'), kShownBytes, WholeSize::Unknown), "a" + Repeated("\\x80", 199) + "...");
}

// Each end of a range the rule escapes, with the character on either side of it: C0 and space, DEL and
// its neighbours, C1 and the no-break space, each of the twelve direction controls and the characters
// next to them, the byte-order mark and its neighbours.
TEST(Escaped, EscapesEachRangeUpToItsEndAndNothingBeyond) {
    struct Case {
        const char* name;
        std::string character;
        std::string shown;  // empty: the character stays as it is
    };
    const Case cases[] = {
        {"U+0000", std::string(1, '\0'), "\\x00"},
        {"U+001F", "\x1F", "\\x1F"},
        {"U+0020", " ", ""},
        {"U+007E", "~", ""},
        {"U+007F", "\x7F", "\\x7F"},
        {"U+0080", "\xC2\x80", "\\xC2\\x80"},
        {"U+009F", "\xC2\x9F", "\\xC2\\x9F"},
        {"U+00A0", "\xC2\xA0", ""},
        {"U+061B", "\xD8\x9B", ""},
        {"U+061C", "\xD8\x9C", "\\xD8\\x9C"},
        {"U+061D", "\xD8\x9D", ""},
        {"U+200D", "\xE2\x80\x8D", ""},
        {"U+200E", "\xE2\x80\x8E", "\\xE2\\x80\\x8E"},
        {"U+200F", "\xE2\x80\x8F", "\\xE2\\x80\\x8F"},
        {"U+2010", "\xE2\x80\x90", ""},
        {"U+2029", "\xE2\x80\xA9", ""},
        {"U+202A", "\xE2\x80\xAA", "\\xE2\\x80\\xAA"},
        {"U+202B", "\xE2\x80\xAB", "\\xE2\\x80\\xAB"},
        {"U+202C", "\xE2\x80\xAC", "\\xE2\\x80\\xAC"},
        {"U+202D", "\xE2\x80\xAD", "\\xE2\\x80\\xAD"},
        {"U+202E", "\xE2\x80\xAE", "\\xE2\\x80\\xAE"},
        {"U+202F", "\xE2\x80\xAF", ""},
        {"U+2065", "\xE2\x81\xA5", ""},
        {"U+2066", "\xE2\x81\xA6", "\\xE2\\x81\\xA6"},
        {"U+2067", "\xE2\x81\xA7", "\\xE2\\x81\\xA7"},
        {"U+2068", "\xE2\x81\xA8", "\\xE2\\x81\\xA8"},
        {"U+2069", "\xE2\x81\xA9", "\\xE2\\x81\\xA9"},
        {"U+206A", "\xE2\x81\xAA", ""},
        {"U+FEFE", "\xEF\xBB\xBE", ""},
        {"U+FEFF", "\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"},
        {"U+FF00", "\xEF\xBC\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown = c.shown.empty() ? c.character : c.shown;
        EXPECT_EQ(Escaped("a" + c.character + "b"), "a" + shown + "b");
        EXPECT_EQ(Escaped("a" + shown + "b"), "a" + shown + "b") << "what is escaped already stays";
    }
}

// A text shown without quotes is quoted when none of it would be seen: empty, or only spaces (Unicode's
// White_Space) and zero-width characters, each range's ends beside the characters next to them, which
// are seen; quoted or not, it is shown escaped and cut by the echo rule. A byte that is no UTF-8 is seen.
TEST(UnquotedShort, QuotesATextNoneOfWhichWouldBeSeen) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"empty", "", "''"},
        {"a space", " ", "' '"},
        {"U+0021", "!", "!"},
        {"a letter", "a", "a"},
        {"a space and a letter", " a", " a"},
        {"U+0008", "\b", "\\x08"},
        {"U+0009", "\t", "'\\x09'"},
        {"U+000A", "\n", "'\\x0A'"},
        {"U+000B and U+000C", "\v\f", "'\\x0B\\x0C'"},
        {"U+000D", "\r", "'\\x0D'"},
        {"U+000E", "\x0E", "\\x0E"},
        {"U+0084", "\xC2\x84", "\\xC2\\x84"},
        {"U+0085", "\xC2\x85", "'\\xC2\\x85'"},
        {"U+0086", "\xC2\x86", "\\xC2\\x86"},
        {"U+009F", "\xC2\x9F", "\\xC2\\x9F"},
        {"U+00A0", "\xC2\xA0", "'\xC2\xA0'"},
        {"U+00A1", "\xC2\xA1", "\xC2\xA1"},
        {"U+00A0 and a letter", "\xC2\xA0" "x", "\xC2\xA0" "x"},
        {"U+167F", "\xE1\x99\xBF", "\xE1\x99\xBF"},
        {"U+1680", "\xE1\x9A\x80", "'\xE1\x9A\x80'"},
        {"U+1681", "\xE1\x9A\x81", "\xE1\x9A\x81"},
        {"U+1FFF", "\xE1\xBF\xBF", "\xE1\xBF\xBF"},
        {"U+2000", "\xE2\x80\x80", "'\xE2\x80\x80'"},
        {"U+200A", "\xE2\x80\x8A", "'\xE2\x80\x8A'"},
        {"U+200B", "\xE2\x80\x8B", "'\xE2\x80\x8B'"},
        {"U+200C", "\xE2\x80\x8C", "'\xE2\x80\x8C'"},
        {"U+200D", "\xE2\x80\x8D", "'\xE2\x80\x8D'"},
        // A direction control is no space: it is shown escaped, and the escape is seen.
        {"U+200E", "\xE2\x80\x8E", "\\xE2\\x80\\x8E"},
        {"U+200F", "\xE2\x80\x8F", "\\xE2\\x80\\x8F"},
        {"U+2027", "\xE2\x80\xA7", "\xE2\x80\xA7"},
        {"U+2028", "\xE2\x80\xA8", "'\xE2\x80\xA8'"},
        {"U+2029", "\xE2\x80\xA9", "'\xE2\x80\xA9'"},
        {"U+202A", "\xE2\x80\xAA", "\\xE2\\x80\\xAA"},
        {"U+202E", "\xE2\x80\xAE", "\\xE2\\x80\\xAE"},
        {"U+202F", "\xE2\x80\xAF", "'\xE2\x80\xAF'"},
        {"U+2030", "\xE2\x80\xB0", "\xE2\x80\xB0"},
        {"U+205E", "\xE2\x81\x9E", "\xE2\x81\x9E"},
        {"U+205F", "\xE2\x81\x9F", "'\xE2\x81\x9F'"},
        {"U+2060", "\xE2\x81\xA0", "'\xE2\x81\xA0'"},
        {"U+2061", "\xE2\x81\xA1", "\xE2\x81\xA1"},
        {"U+2FFF", "\xE2\xBF\xBF", "\xE2\xBF\xBF"},
        {"U+3000", "\xE3\x80\x80", "'\xE3\x80\x80'"},
        {"U+3001", "\xE3\x80\x81", "\xE3\x80\x81"},
        {"U+FEFF", "\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"},
        {"spaces of every kind", " \xC2\xA0\t\xE2\x80\x8B\xE3\x80\x80\xC2\x85\xE2\x81\xA0 ",
         "' \xC2\xA0\\x09\xE2\x80\x8B\xE3\x80\x80\\xC2\\x85\xE2\x81\xA0 '"},
        {"spaces and U+2061", " \xE2\x80\x8B\xE2\x81\xA1 ", " \xE2\x80\x8B\xE2\x81\xA1 "},
        {"a stray byte", "\xC2", "\\xC2"},
        {"a space and a stray byte", " \xC2", " \\xC2"},
        {"a space written too long", "\xC0\xA0", "\\xC0\\xA0"},
        {"U+00A0 without its last byte, then a space", "\xC2 ", "\\xC2 "},
        // The whole text decides, not the start a cut keeps.
        {"300 spaces", std::string(300, ' '), "'" + std::string(200, ' ') + "...' (300 bytes)"},
        {"250 spaces and a letter", std::string(250, ' ') + "a", std::string(200, ' ') + "... (251 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnquotedShort(c.text), c.shown);
    }
}

// A line of echoes keeps whole characters and whole escapes within its limit, then "..." with no size.
TEST(ShownLine, CutsBetweenWholeEscapesAndCharactersAndStatesNoSize) {
    struct Case {
        const char* name;
        std::string line;
        size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"within the limit", "a\x1B" "b", 6, "a\\x1Bb"},
        {"escapes already made", "\\x80\\x80\\x80", 10, "\\x80\\x80..."},
        {"bytes escaped first", "\x80\x80\x80", 10, "\\x80\\x80..."},
        {"an escape ending at the limit", "ab\\x80cd", 6, "ab\\x80..."},
        {"a letter across the limit", "ab\xC3\xA4" "c", 3, "ab..."},
        {"a letter ending at the limit", "ab\xC3\xA4" "c", 4, "ab\xC3\xA4..."},
        {"a backslash that begins no escape", "a\\xZ0bc", 3, "a\\x..."},
        // Every hexadecimal letter, in either place of an escape that the limit cuts through.
        {"an escape with A and B cut", "a\xAB", 4, "a..."},
        {"an escape with C and D cut", "a\xCD", 4, "a..."},
        {"an escape with E and F cut", "a\xEF", 4, "a..."},
        {"an escape with F first cut", "a\xFA", 4, "a..."},
        {"an escape with digits cut", "a\x19", 4, "a..."},
        // A cut echo's "..." and its size note are one part: the line is cut before them or after them.
        {"a size note across the limit", "x aaa... (1000 bytes) b", 10, "x aaa..."},
        {"a size note one byte short of the limit", "x aaa... (1000 bytes) b", 20, "x aaa..."},
        {"a size note ending at the limit", "x aaa... (1000 bytes) b", 21, "x aaa... (1000 bytes)..."},
        {"a quoted echo's note across the limit", "x 'aaa...' (1000 bytes) b", 15, "x 'aaa..."},
        {"a quoted echo's note ending at the limit", "x \"aaa...\" (9 bytes) b", 20, "x \"aaa...\" (9 bytes)..."},
        // The registration store's messages quote with double quotes: their notes are whole parts too.
        {"a double-quoted echo's note across the limit", "x \"aaa...\" (9 bytes) b", 10, "x \"aaa..."},
        {"a double-quoted echo's note one byte short of the limit", "x \"aaa...\" (9 bytes) b", 19, "x \"aaa..."},
        {"a parenthesis after dots that is no note", "x aaa... (note) b", 11, "x aaa... (n..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownLine(c.line, c.limit), c.shown);
    }
}

// Another library's exception: its message reaches the error object whole, escaped by the rule (a
// line's limit is what cuts it when it is shown).
TEST(Guard, AnExceptionsMessageIsEchoedWholeByTheRule) {
    const std::string message = "bad input 'ab\x80" + std::string(300, 'c') + "': no such thing";
    EXPECT_EQ(Guard([&] { throw std::runtime_error(message); }), E_UNEXPECTED);
    ErrorInfo info;
    ASSERT_TRUE(TakeErrorInfo(info));
    EXPECT_EQ(ToUtf8(info.description), "bad input 'ab\\x80" + std::string(300, 'c') + "': no such thing");
}

// An overflow of an assignment names the variable and the value as the rule echoes a text given.
TEST(ThrowCannotHold, NamesTheVariableAndTheValueEchoed) {
    struct Case {
        std::u16string variable;
        std::string value, description;
    };
    const Case cases[] = {
        {u"LMV_fault_timeout", "256", "Overflow: LMV_fault_timeout cannot hold 256"},
        {u"a\x01" u"b", "-1\n", "Overflow: a\\x01b cannot hold -1\\x0A"},
        {std::u16string(200, u'n'), std::string(201, 'v'),
         "Overflow: " + std::string(200, 'n') + " cannot hold " + std::string(200, 'v') + "... (201 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            ThrowCannotHold(u"Source", c.variable, c.value);
            ADD_FAILURE() << "no error";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), CTL_E_OVERFLOW);
            EXPECT_EQ(ToUtf8(e.Info().source), "Source");
            EXPECT_EQ(ToUtf8(e.Info().description), c.description);
        }
    }
}

// Another library's message keeps its own words whole, escaped; only the input it quotes is cut, by
// the rule, with that input's own size, at either side of 200 bytes.
TEST(QuotingMessage, CutsOnlyTheInputItQuotes) {
    struct Case {
        const char* name;
        std::string message;
        size_t at, length;
        char quote;
        std::string shown;
    };
    const std::string reason = ": cannot open shared object file: No such file or directory\x01";
    const std::string reasonShown = ": cannot open shared object file: No such file or directory\\x01";
    const std::string name200 = "lib" + std::string(194, 'n') + ".so", name201 = "lib" + std::string(195, 'n') + ".so";
    const std::string token = "\"" + std::string(250, 'k');
    const Case cases[] = {
        {"a name of 200 bytes at the start", name200 + reason, 0, 200, 0, name200 + reasonShown},
        {"a name of 201 bytes at the start", name201 + reason, 0, 201, 0, name201.substr(0, 200) + "... (201 bytes)" + reasonShown},
        {"a quoted input within the words", "error - bad; last read: '" + token + "'; expected '}'", 25, 251, '\'',
         "error - bad; last read: '" + token.substr(0, 200) + "...' (251 bytes); expected '}'"},
        {"a short quoted input with a stray byte", "bad \x01'a\xFF" "b' here", 6, 3, '\'', "bad \\x01'a\\xFFb' here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuotingMessage(c.message, c.at, c.length, c.quote), c.shown);
    }
}

// The loader's message keeps its words whole, escaped; each name it quotes from a file (a dependency,
// the library that needs a symbol, the symbol, a version, the library that requires it) is cut by the
// rule with that name's own size, at either side of 200 bytes, a name holding ": " too.
TEST(LoaderMessage, CutsEachNameItQuotesWithItsOwnSize) {
    struct Case {
        const char* name;
        std::string message;
        std::string shown;
    };
    const std::string missing = ": cannot open shared object file: No such file or directory";
    const std::string undefined = "/proc/self/fd/3: undefined symbol: ";
    const std::string dependency200 = "lib" + std::string(194, 'n') + ".so", dependency201 = "lib" + std::string(195, 'n') + ".so";
    const std::string colonNamed = "lib" + std::string(207, 'a') + ": " + std::string(30, 'b') + ".so";
    const std::string symbol200(200, 's'), symbol201(201, 's'), symbol2500(2500, 's');
    const std::string colonSymbol = std::string(150, 'a') + ": " + std::string(148, 'b');
    const std::string path259 = "/" + std::string(250, 'p') + "/libx.so";
    const std::string version200(200, 'v'), version201(201, 'v');
    const std::string notFound = "' not found (required by /proc/self/fd/3)";
    const Case cases[] = {
        {"a dependency of 200 bytes", dependency200 + missing, dependency200 + missing},
        {"a dependency of 201 bytes", dependency201 + missing, dependency201.substr(0, 200) + "... (201 bytes)" + missing},
        {"a dependency of 245 bytes that holds ': '", colonNamed + missing, "lib" + std::string(197, 'a') + "... (245 bytes)" + missing},
        {"a dependency with a stray byte", "libqzplatfor\xE9.so" + missing, "libqzplatfor\\xE9.so" + missing},
        {"another system error after the reason", dependency201 + ": cannot open shared object file: Permission denied\x01",
         dependency201.substr(0, 200) + "... (201 bytes): cannot open shared object file: Permission denied\\x01"},
        {"a symbol of 200 bytes", undefined + symbol200, undefined + symbol200},
        {"a symbol of 201 bytes", undefined + symbol201, undefined + symbol200 + "... (201 bytes)"},
        {"a symbol of 2,500 bytes", undefined + symbol2500, undefined + symbol200 + "... (2500 bytes)"},
        {"a symbol of 300 bytes that holds ': '", undefined + colonSymbol, undefined + colonSymbol.substr(0, 200) + "... (300 bytes)"},
        {"a long library needing a symbol", path259 + ": undefined symbol: f", "/" + std::string(199, 'p') + "... (259 bytes): undefined symbol: f"},
        {"a version of 200 bytes", "/usr/lib/libh.so: version `" + version200 + notFound, "/usr/lib/libh.so: version `" + version200 + notFound},
        {"a version of 201 bytes", "/usr/lib/libh.so: version `" + version201 + notFound,
         "/usr/lib/libh.so: version `" + version200 + "...' (201 bytes)" + notFound.substr(1)},
        {"a long library without the version", path259 + ": version `V1" + notFound,
         "/" + std::string(199, 'p') + "... (259 bytes): version `V1" + notFound},
        {"a long library requiring the version", "/usr/lib/libh.so: version `V1' not found (required by " + path259 + ")",
         "/usr/lib/libh.so: version `V1' not found (required by /" + std::string(199, 'p') + "... (259 bytes))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoaderMessage(c.message), c.shown);
    }
}

// Where the loader's words cannot tell a name from them (a message of no known shape, or one that reads
// in more than one way, as a name may hold the loader's own words), the message is shown escaped, with
// no size, as no size it could state is surely a name's; one of at most 1,000 bytes is shown whole.
TEST(LoaderMessage, ShowsAMessageItCannotSplitWholeWithNoSize) {
    const std::string missing = ": cannot open shared object file: No such file or directory\x01";
    const std::string long250(250, 'x');
    const std::string symbol300(300, 's');
    const std::pair<const char*, std::string> cases[] = {
        {"a dependency holding the reason's words", "lib" + long250 + ": cannot open shared object file: x.so" + missing},
        {"a dependency that reads as a missing symbol too", "lib" + long250 + ": undefined symbol: y.so" + missing},
        {"a symbol holding the loader's words", "/proc/self/fd/3: undefined symbol: " + symbol300 + ": undefined symbol: t"},
        // ", version V" may be the loader's, or the symbol's own name may end so.
        {"a symbol with a version", "/proc/self/fd/3: undefined symbol: " + symbol300 + ", version VER_ONE"},
        {"a version holding the loader's words", "/l.so: version `" + long250 + "' not found (required by x)' not found (required by /proc/self/fd/3)"},
        {"a long dependency of no known shape with ': '", "/usr/lib/lib" + long250 + ".so: wrong ELF class: ELFCLASS32"},
        {"no name at all", "out of memory"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        std::string shown = message;
        const size_t control = shown.find('\x01');
        if (control != std::string::npos) shown.replace(control, 1, "\\x01");
        EXPECT_EQ(LoaderMessage(message), shown);
    }
}

// A file in a dependency's place that is no library: the loader names it and says why in its own words
// (a file too short, a header that is no ELF's, a file it cannot read, and the system's reason); the
// name is cut by the rule with its own size, at either side of 200 bytes, a name holding ": " too.
TEST(LoaderMessage, CutsTheNameOfAFileThatIsNoLibrary) {
    const std::string name200 = "/" + std::string(199, 'f'), name201 = "/" + std::string(200, 'f');
    const std::string colonNamed = "/lib" + std::string(200, 'a') + ": file too short: " + std::string(30, 'b') + ".so";
    const std::string usrLib265 = "/usr/lib/lib" + std::string(250, 'x') + ".so";
    struct Case {
        std::string name;
        std::string message;
        std::string shown;
    };
    std::vector<Case> cases = {
        {"a name of 255 bytes holding ': file too short: '", colonNamed + ": file too short",
         "/lib" + std::string(196, 'a') + "... (255 bytes): file too short"},
        {"a name of 265 bytes with no ELF header", usrLib265 + ": invalid ELF header",
         "/usr/lib/lib" + std::string(188, 'x') + "... (265 bytes): invalid ELF header"},
        {"a file that cannot be read, the reason with a control character", name201 + ": cannot read file data: Is a directory\x01",
         name200 + "... (201 bytes): cannot read file data: Is a directory\\x01"},
    };
    for (const std::string words : {": file too short", ": invalid ELF header", ": cannot read file data: Is a directory"}) {
        cases.push_back({"a name of 200 bytes, then '" + words + "'", name200 + words, name200 + words});
        cases.push_back({"a name of 201 bytes, then '" + words + "'", name201 + words, name200 + "... (201 bytes)" + words});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoaderMessage(c.message), c.shown);
    }
}

// A message the loader's words cannot split that is longer than 1,000 bytes as shown: its middle is left
// out, with no size (what is left out is not known to be one name), so that its end stays whole, where
// the loader's words are: its whole characters and escapes within its first 200 bytes, "...", then those
// within its last bytes, 1,000 bytes in all at the most.
TEST(LoaderMessage, LeavesOutTheMiddleOfALongMessageItCannotSplit) {
    const std::string wrongClass = ": wrong ELF class: ELFCLASS32";  // 29 bytes
    const std::string version = ", version QZ_VERSION_ONE";  // 24 bytes
    const std::string versioned = ": undefined symbol: VersionedFunction" + version;
    const std::string path2448 = Repeated("/" + std::string(200, 'p'), 12) + "/libqz" + std::string(27, 'p') + ".so";
    const std::string escape = "\x01", shownEscape = "\\x01";
    struct Case {
        const char* name;
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"1,000 bytes: whole", "/" + std::string(970, 'x') + wrongClass, "/" + std::string(970, 'x') + wrongClass},
        {"1,001 bytes: 200, then the last 797", "/" + std::string(971, 'x') + wrongClass,
         "/" + std::string(199, 'x') + "..." + std::string(768, 'x') + wrongClass},
        {"1,000 bytes as shown, with an escape: whole", "/" + std::string(966, 'x') + escape + wrongClass,
         "/" + std::string(966, 'x') + shownEscape + wrongClass},
        {"1,001 bytes as shown, 998 given: cut", "/" + std::string(967, 'x') + escape + wrongClass,
         "/" + std::string(199, 'x') + "..." + std::string(764, 'x') + shownEscape + wrongClass},
        {"a symbol with a version after a path of 2,448 bytes", path2448 + versioned,
         path2448.substr(0, 200) + "..." + path2448.substr(2448 - 736) + versioned},
        // The escape at shown bytes 198-201 is left out whole; the end may then have 799 bytes, and the
        // one that its first byte cuts through is left out whole too.
        {"an escape across each cut", std::string(198, 'a') + escape + std::string(1000, 'b') + escape + std::string(768, 'c') + wrongClass,
         std::string(198, 'a') + "..." + std::string(768, 'c') + wrongClass},
        {"an escape ending on each cut", std::string(196, 'a') + escape + std::string(1000, 'b') + escape + std::string(764, 'c') + wrongClass,
         std::string(196, 'a') + shownEscape + "..." + shownEscape + std::string(764, 'c') + wrongClass},
        {"a character of two bytes across each cut", std::string(199, 'a') + "\xC3\xA9" + std::string(1000, 'b') + "\xC3\xA9" + std::string(768, 'c') + wrongClass,
         std::string(199, 'a') + "..." + std::string(768, 'c') + wrongClass},
        {"a long symbol with a version", "/proc/self/fd/3: undefined symbol: " + std::string(2000, 's') + version,
         "/proc/self/fd/3: undefined symbol: " + std::string(165, 's') + "..." + std::string(773, 's') + version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoaderMessage(c.message), c.shown);
    }
}

}  // namespace
}  // namespace qz
