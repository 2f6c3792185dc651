// Choosing the section of one language from a multilingual text.
#pragma once
#include <string>
#include <string_view>

namespace qz::host {

// The section of `language` ("en", "de", "fr" or "kt") of a text written as English first, then
// sections opened by "|de|", "|fr|", "|kt|", "|049" (German) or "|033" (French), in any order.
// A language the text has no section for gets the English text.
std::u16string LanguageSection(std::u16string_view text, std::string_view language);

}  // namespace qz::host
