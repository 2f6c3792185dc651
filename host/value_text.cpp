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

namespace {
// The printable form of the text's start, ending once it holds `limit` bytes; `used` is how many
// bytes of the text it shows.
std::string PrintableStart(std::string_view text, size_t limit, size_t& used) {
    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const Utf8Sequence sequence = DecodeUtf8(text.substr(i));
        const char32_t c = sequence.code;
        if (sequence.valid && c >= 0x20 && !(c >= 0x7F && c < 0xA0)) {
            out.append(text.substr(i, sequence.length));
            i += sequence.length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    used = i;
    return out;
}
}  // namespace

std::string Printable(std::string_view text, size_t limit) {
    size_t used = 0;
    std::string out = PrintableStart(text, limit, used);
    if (used < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string PrintableLines(std::string_view text) {
    std::string out;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out += Printable(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

std::string ShownInput(std::string_view input) { return "'" + Printable(input, kShownInputBytes) + "'"; }

std::string ShownStart(std::string_view start) {
    size_t used = 0;
    std::string out = PrintableStart(start, kShownInputBytes, used);
    return "'" + out + (used < start.size() ? "..." : "") + "'";
}

}  // namespace qz::host
