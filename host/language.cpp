// Picking the sections of one language from a multilingual text.
#include "host/language.h"

#include <array>
#include <vector>

namespace qz::host {

namespace {

// Scans a text once for language markers and gathers the sections of one language as views into
// it. MarkerAt recognises a marker, Sections cuts the text at each one, and Pick joins the
// resulting views into a new string. The same templates serve UTF-16 and UTF-8. The views share
// the caller's storage, so the text must outlive them.
struct Marker {
    std::string_view text;
    Language language;
};
constexpr std::array<Marker, 5> kMarkers = {{
    {"|de|", Language::German},
    {"|049", Language::German},
    {"|fr|", Language::French},
    {"|033", Language::French},
    {"|kt|", Language::Romanised},
}};
// Every entry of kMarkers must have this length: MarkerAt compares this many characters and
// Sections skips as many.
constexpr size_t kMarkerSize = 4;

// The marker that starts at `at`, if any.
template <class Char>
const Marker* MarkerAt(std::basic_string_view<Char> text, size_t at) {
    if (text.size() - at < kMarkerSize) return nullptr;
    for (const Marker& m : kMarkers) {
        bool same = true;
        for (size_t i = 0; i < kMarkerSize && same; ++i) same = text[at + i] == Char(m.text[i]);
        if (same) return &m;
    }
    return nullptr;
}

// The sections of `language` in text, as views into it; the English part alone when it has none.
template <class Char>
void Sections(std::basic_string_view<Char> text, Language language, std::vector<std::basic_string_view<Char>>& sections) {
    sections.clear();
    size_t englishEnd = text.size();
    const Marker* open = nullptr;  // the marker of the section being read
    size_t sectionStart = 0;
    auto close = [&](size_t end) {
        // Before the first marker nothing is open, so the English part is not pushed here.
        if (open && open->language == language) sections.push_back(text.substr(sectionStart, end - sectionStart));
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != Char('|')) continue;
        const Marker* marker = MarkerAt(text, at);
        if (!marker) continue;
        if (!open) englishEnd = at;
        close(at);
        open = marker;
        sectionStart = at + kMarkerSize;
        // The loop's own step adds the last character. In "Hi|de|Hallo" the marker at 2 sets
        // englishEnd to 2 and sectionStart to 6, and the scan goes on at 6, so the closing bar
        // cannot begin another marker.
        at += kMarkerSize - 1;
    }
    close(text.size());
    // A section that is present but empty still counts: "Hi|de|" in German gives an empty text,
    // not "Hi".
    if (language == Language::English || sections.empty()) sections.assign(1, text.substr(0, englishEnd));
}

template <class Char>
std::basic_string<Char> Pick(std::basic_string_view<Char> text, Language language) {
    std::vector<std::basic_string_view<Char>> sections;
    Sections(text, language, sections);
    std::basic_string<Char> picked;
    for (auto section : sections) picked.append(section);
    return picked;
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "de") return Language::German;
    if (code == "fr") return Language::French;
    if (code == "kt") return Language::Romanised;
    return std::nullopt;
}

std::u16string LanguageText(std::u16string_view text, Language language) { return Pick(text, language); }
std::string LanguageText(std::string_view text, Language language) { return Pick(text, language); }

void LanguageSections(std::u16string_view text, Language language, std::vector<std::u16string_view>& sections) {
    Sections(text, language, sections);
}

}  // namespace qz::host
