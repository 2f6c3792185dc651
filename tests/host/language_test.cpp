// Choosing one language from a multilingual text, as the frame shows it.
#include <gtest/gtest.h>

#include "host/language.h"
#include "platform/bstr.h"

using namespace qz;
using namespace qz::host;

namespace language_test {
namespace {

// The four expected texts are UTF-8, like the source text, so one row can check the narrow
// overload directly and the UTF-16 one after a conversion each way.
struct Case {
    const char* what;
    const char* text;
    const char* english;
    const char* german;
    const char* french;
    const char* romanised;
};

TEST(LanguageText, PicksTheSectionsOfTheLanguageOrTheEnglishPart) {
    // A marker is a two-letter code between bars, or a bar and three digits with no closing bar.
    // In "a|b|de|c|04|d" only "|de|" opens a section: "|b|" has one letter and "|04|" two digits,
    // so both stay as text. A language without a section gets the English part, which is empty
    // when the text starts with a marker.
    const Case cases[] = {
        {"every section", "Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.", "Dev id",
         "Gerätebezeichnung", "Id instrument", "debaisu .b.ID.e."},
        {"English alone", "Dev id", "Dev id", "Dev id", "Dev id", "Dev id"},
        {"some sections missing", "RS-485|fr|RS 485|kt|.b.RS-485.e.", "RS-485", "RS-485", "RS 485", ".b.RS-485.e."},
        {"numbered markers", "Factor|049Faktor|033Coefficient", "Factor", "Faktor", "Coefficient", "Factor"},
        {"blank after a numbered marker", "Update fail|049 Update Fehler", "Update fail", " Update Fehler", "Update fail",
         "Update fail"},
        {"sections of one language joined in order", "A;B;C|de|X;|de|Y;|de|Z|fr|P;|fr|Q", "A;B;C", "X;Y;Z", "P;Q", "A;B;C"},
        {"line breaks in each section", "One\r\nTwo|de|Eins\r\nZwei", "One\r\nTwo", "Eins\r\nZwei", "One\r\nTwo",
         "One\r\nTwo"},
        {"bars that open no section", "a|b|de|c|04|d", "a|b", "c|04|d", "a|b", "a|b"},
        {"no English part", "|de|Nur deutsch", "", "Nur deutsch", "", ""},
        {"empty text", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<Language, const char*> expected[] = {{Language::English, c.english},
                                                              {Language::German, c.german},
                                                              {Language::French, c.french},
                                                              {Language::Romanised, c.romanised}};
        // Both overloads must cut at the same places; the UTF-16 result is turned back into UTF-8
        // so that one expected text serves the two.
        for (const auto& [language, text] : expected) {
            EXPECT_EQ(LanguageText(std::string_view(c.text), language), text);
            EXPECT_EQ(ToUtf8(LanguageText(std::u16string_view(FromUtf8(c.text)), language)), text);
        }
    }
}

TEST(LanguageText, NamesTheFourLanguageCodes) {
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("de"), Language::German);
    EXPECT_EQ(LanguageNamed("fr"), Language::French);
    EXPECT_EQ(LanguageNamed("kt"), Language::Romanised);
    // The match is exact and minds the case. "049" opens a German section inside a text but is no
    // name for the language.
    for (const char* code : {"", "EN", "ja", "049", "english"}) EXPECT_EQ(LanguageNamed(code), std::nullopt) << code;
}

}  // namespace
}  // namespace language_test
