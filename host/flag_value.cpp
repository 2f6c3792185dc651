// The values of options as the command line gives them.
#include "host/flag_value.h"

#include "host/value_text.h"
#include "platform/echo.h"

namespace qz::host {

namespace {

// Whether `value` is `word` (lower case), its letters in any case.
bool IsWord(std::string_view value, std::string_view word) {
    if (value.size() != word.size()) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i] >= 'A' && value[i] <= 'Z' ? char(value[i] - 'A' + 'a') : value[i];
        if (c != word[i]) return false;
    }
    return true;
}

// A whole decimal number of any length, optionally signed, read by its sign: true when above 0, false
// when 0 or below; nothing for any other text.
std::optional<bool> AboveZero(std::string_view value) {
    const bool negative = value.starts_with('-');
    if (negative || value.starts_with('+')) value.remove_prefix(1);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return !negative && value.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::optional<bool> FlagValue(std::string_view value) {
    value = WithoutBlanksAround(value);
    for (std::string_view word : {"true", "on", "yes", "enable", "t", "y", "+"})
        if (IsWord(value, word)) return true;
    for (std::string_view word : {"false", "off", "no", "disable", "f", "n", "-"})
        if (IsWord(value, word)) return false;
    return AboveZero(value);
}

std::string FlagValueRefusal(const std::string& value) {
    if (WithoutBlanksAround(value).empty()) return kEmptyValue;
    return FlagValue(value) ? std::string() : QuotedShort(value) + " is not true or false";
}

}  // namespace qz::host
