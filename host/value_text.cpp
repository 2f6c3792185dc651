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
// Characters that only steer how a terminal shows text: the C0 and C1 controls, DEL, and the format
// characters that mark or embed a direction or are a byte-order mark (invisible, and able to reorder
// what follows them on the line).
bool SteersTheTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The printable form of the whole text.
std::string Escaped(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const Utf8Sequence sequence = DecodeUtf8(text.substr(i));
        if (sequence.valid && !SteersTheTerminal(sequence.code)) {
            out.append(text.substr(i, sequence.length));
            i += sequence.length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}
}  // namespace

std::string Printable(std::string_view text, size_t limit) { return CutShort(text, limit, &Escaped); }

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

std::string ShownInput(std::string_view input) { return QuotedShort(input, '\'', kShownInputBytes, &Escaped); }

std::string BeyondRange(std::string_view given) { return "the value " + ShownInput(given) + " is beyond the range of a number"; }

std::string DoesNotFit(std::string_view variable, std::string_view holds, std::string_view given) {
    return "the value does not fit the type of " + std::string(variable) + ": " + std::string(holds) + " (given " +
           ShownInput(given) + ")";
}

std::string ShownStart(std::string_view start) {
    const size_t kept = ShownLength(start, kShownInputBytes);
    return "'" + Escaped(start.substr(0, kept)) + (kept < start.size() ? "..." : "") + "'";
}

}  // namespace qz::host
