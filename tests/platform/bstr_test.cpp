// Texts shared between copies: each copy reads its own value for as long as it lives.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace qz
