// Texts shared between copies: each copy reads its own value for as long as it lives; UTF-8 decoded
// strictly.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/bstr.h"

namespace qz {
namespace {

TEST(BStr, CopiesKeepTheirTextAfterTheOriginalAndItsSourceAreGone) {
    std::u16string source = u"Flow rate|de|Durchfluss";
    auto* original = new BStr(source);
    BStr copy = *original;
    BStr assigned;
    assigned = copy;
    delete original;
    source.assign(source.size(), u'x');
    EXPECT_EQ(copy.View(), u"Flow rate|de|Durchfluss");
    EXPECT_EQ(assigned.View(), u"Flow rate|de|Durchfluss");
    assigned = assigned;  // assigning a text to itself keeps it
    EXPECT_EQ(assigned.View(), u"Flow rate|de|Durchfluss");
    assigned = BStr(u"other");
    EXPECT_EQ(copy.View(), u"Flow rate|de|Durchfluss");
}

TEST(BStr, NullEmptyAndMovedFromStayApart) {
    EXPECT_TRUE(BStr().IsNull());
    EXPECT_FALSE(BStr::Empty().IsNull());
    EXPECT_FALSE(BStr() == BStr::Empty());
    EXPECT_TRUE(BStr::Empty() == BStr(u""));
    EXPECT_TRUE(BStr(static_cast<const char16_t*>(nullptr)).IsNull());
    BStr text(u"abc");
    BStr taken = std::move(text);
    EXPECT_EQ(taken.View(), u"abc");
    EXPECT_TRUE(text.IsNull());  // NOLINT: moved-from reads as the null string
    const std::u16string withZero(u"a\0b", 3);
    EXPECT_EQ(BStr(withZero).Length(), 3u);
    EXPECT_FALSE(BStr(withZero) == BStr(u"a"));
}

// Each sequence that is not UTF-8 but has all its bytes (an overlong form, an encoded surrogate, a
// code point beyond U+10FFFF) is one U+FFFD; a stray or missing byte is one U+FFFD a byte.
TEST(BStr, Utf8IsDecodedStrictly) {
    struct Case {
        const char* name;
        std::string_view utf8;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"overlong NUL", "a\xC0\x80" "b", u"a\uFFFDb"},
        {"overlong in three bytes", "\xE0\x80\xAF", u"\uFFFD"},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", u"\uFFFD"},
        {"overlong in four bytes of a three-byte code point", "\xF0\x82\x82\xAC", u"\uFFFD"},
        {"largest overlong in four bytes", "\xF0\x8F\xBF\xBF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"lead byte beyond U+10FFFF", "\xF7\xBF\xBF\xBF", u"\uFFFD"},
        {"stray continuation byte", "a\x80" "b", u"a\uFFFDb"},
        {"cut short at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"last before the surrogates", "\xED\x9F\xBF", u"\uD7FF"},
        {"first after the surrogates", "\xEE\x80\x80", u"\uE000"},
        {"replacement character itself", "\xEF\xBF\xBD", u"\uFFFD"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromUtf8(c.utf8), c.text);
    }
}

}  // namespace
}  // namespace qz
