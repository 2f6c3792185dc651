// The frame's choice of one language from a multilingual text.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::host {

// The languages a text can carry: English first and unmarked, then sections opened by "|de|" or
// "|049" (German), "|fr|" or "|033" (French) and "|kt|" (Japanese in Latin letters).
enum class Language { English, German, French, Romanised };

// The language of a code "en", "de", "fr" or "kt"; nothing for any other.
std::optional<Language> LanguageNamed(std::string_view code);

// The text as shown in `language`: every section of that language, joined in the order they
// stand, or the English part (all before the first marker) when the text has no such section.
std::u16string LanguageText(std::u16string_view text, Language language);
// The same for UTF-8 text (the markers are ASCII).
std::string LanguageText(std::string_view text, Language language);
// The parts of text that LanguageText joins, in order, as views into text (replacing what
// sections held).
void LanguageSections(std::u16string_view text, Language language, std::vector<std::u16string_view>& sections);

}  // namespace qz::host
