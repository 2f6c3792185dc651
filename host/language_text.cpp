// Choosing the section of one language from a multilingual text.
#include "host/language_text.h"

#include <array>
#include <utility>

namespace qz::host {

namespace {
struct Marker {
    std::u16string_view text;
    std::string_view language;
};
constexpr std::array<Marker, 5> kMarkers = {{
    {u"|de|", "de"}, {u"|fr|", "fr"}, {u"|kt|", "kt"}, {u"|049", "de"}, {u"|033", "fr"},
}};

// The first marker at or after `from`: its position and entry; npos when there is none.
std::pair<size_t, const Marker*> NextMarker(std::u16string_view text, size_t from) {
    std::pair<size_t, const Marker*> best{std::u16string_view::npos, nullptr};
    for (const Marker& m : kMarkers) {
        size_t at = text.find(m.text, from);
        if (at < best.first) best = {at, &m};
    }
    return best;
}
}  // namespace

std::u16string LanguageSection(std::u16string_view text, std::string_view language) {
    auto [first, marker] = NextMarker(text, 0);
    std::u16string_view english = text.substr(0, first);
    if (language == "en") return std::u16string(english);
    while (marker) {
        size_t start = first + marker->text.size();
        auto [next, nextMarker] = NextMarker(text, start);
        if (marker->language == language) return std::u16string(text.substr(start, next - start));
        first = next;
        marker = nextMarker;
    }
    return std::u16string(english);
}

}  // namespace qz::host
