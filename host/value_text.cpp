// Values as people write them in scripts and on the command line.
#include "host/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <string>

namespace qz::host {

std::optional<Variant> ValueOfText(std::string_view text) {
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    long long whole = 0;
    if (auto [at, ec] = std::from_chars(digits.data(), end, whole); ec == std::errc() && at == end) {
        if (whole >= INT16_MIN && whole <= INT16_MAX) return Variant::I2(int16_t(whole));
        if (whole >= INT32_MIN && whole <= INT32_MAX) return Variant::I4(int32_t(whole));
    }
    double number = 0;
    auto [at, ec] = std::from_chars(digits.data(), end, number);
    if (at == end && ec == std::errc::result_out_of_range) {
        // Too small reads as the nearest Double (as a C++ parser reads it); too large is refused.
        number = std::strtod(std::string(digits).c_str(), nullptr);
        if (std::isinf(number)) return std::nullopt;
        return Variant::R8(number);
    }
    if (at == end && ec == std::errc() && !digits.empty()) return Variant::R8(number);
    return Variant::Str(BStr::FromUtf8(std::string(text)));
}

std::string Printable(std::string_view text, size_t limit) {
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < limit; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && whole && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (whole && !control) {
            out.append(text.substr(i, length));
            i += length - 1;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        out += escaped;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace qz::host
