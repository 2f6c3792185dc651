// Values as people write them in scripts and on the command line.
#include "host/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "platform/echo.h"

namespace qz::host {

namespace {

// The text a number parser reads: without a leading + (which it does not take), unless a sign
// follows it.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::string_view WithoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::optional<int64_t> WholeNumber(std::string_view text) {
    const std::string_view digits = WithoutPlus(text);
    int64_t whole = 0;
    const char* end = digits.data() + digits.size();
    if (auto [at, ec] = std::from_chars(digits.data(), end, whole); ec == std::errc() && at == end) return whole;
    return std::nullopt;
}

std::optional<Variant> ValueOfText(std::string_view text) {
    if (const std::optional<int64_t> whole = WholeNumber(text)) {
        if (*whole >= INT16_MIN && *whole <= INT16_MAX) return Variant::I2(int16_t(*whole));
        if (*whole >= INT32_MIN && *whole <= INT32_MAX) return Variant::I4(int32_t(*whole));
    }
    const std::string_view digits = WithoutPlus(text);
    const char* end = digits.data() + digits.size();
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

std::string PrintableLines(std::string_view text) {
    std::string out;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out += Escaped(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

std::string BeyondRange(std::string_view given) { return "the value " + QuotedShort(given) + " is beyond the range of a number"; }

std::string DoesNotFit(std::string_view variable, std::string_view holds, std::string_view given) {
    return "the value does not fit the type of " + std::string(variable) + ": " + std::string(holds) + " (given " +
           QuotedShort(given) + ")";
}

}  // namespace qz::host
