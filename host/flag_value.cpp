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

}  // namespace

std::optional<bool> FlagValue(std::string_view value) {
    value = WithoutBlanksAround(value);
    for (std::string_view word : {"true", "on", "yes", "enable", "t", "y", "+"})
        if (IsWord(value, word)) return true;
    for (std::string_view word : {"false", "off", "no", "disable", "f", "n", "-"})
        if (IsWord(value, word)) return false;
    if (const std::optional<int64_t> number = WholeNumber(value)) return *number > 0;
    return std::nullopt;
}

std::string FlagValueRefusal(const std::string& value) {
    if (WithoutBlanksAround(value).empty()) return kEmptyValue;
    return FlagValue(value) ? std::string() : QuotedShort(value) + " is not true or false";
}

}  // namespace qz::host
