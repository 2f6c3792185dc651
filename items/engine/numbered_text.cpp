// Texts that name a number.
#include "items/engine/numbered_text.h"

#include "platform/bstr.h"

namespace qz::component {

// Copies the text between placeholders and puts the digits in their place: "R{N}/{N}" with 12
// gives "R12/12". After the last placeholder, found is npos, so substr takes the whole tail.
std::u16string WithNumber(std::u16string_view text, int number) {
    constexpr std::u16string_view placeholder = u"{N}";
    const std::u16string digits = FromUtf8(std::to_string(number));
    std::u16string out;
    for (size_t at = 0;;) {
        size_t found = text.find(placeholder, at);
        out += text.substr(at, found - at);
        if (found == std::u16string_view::npos) return out;
        out += digits;
        at = found + placeholder.size();
    }
}

}  // namespace qz::component
