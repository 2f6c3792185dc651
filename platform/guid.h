// Class and interface identifiers.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

struct GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    // Compared as two 64-bit words: creation and every interface query compare identifiers.
    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        const auto x = std::bit_cast<std::array<uint64_t, 2>>(a);
        const auto y = std::bit_cast<std::array<uint64_t, 2>>(b);
        return x[0] == y[0] && x[1] == y[1];
    }
    // A hash for unordered tables keyed by identifier.
    struct Hash {
        size_t operator()(const GUID& g) const {
            const auto x = std::bit_cast<std::array<uint64_t, 2>>(g);
            return size_t(x[0] * 0x9E3779B97F4A7C15ull ^ x[1]);
        }
    };
    friend constexpr bool operator<(const GUID& a, const GUID& b) {
        if (a.data1 != b.data1) return a.data1 < b.data1;
        if (a.data2 != b.data2) return a.data2 < b.data2;
        if (a.data3 != b.data3) return a.data3 < b.data3;
        return a.data4 < b.data4;
    }
};

namespace detail {
constexpr uint32_t HexDigit(char c) {
    return c >= '0' && c <= '9'   ? uint32_t(c - '0')
           : c >= 'a' && c <= 'f' ? uint32_t(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? uint32_t(c - 'A' + 10)
                                  : throw "bad hex digit in identifier";
}
constexpr uint32_t Hex(std::string_view s, size_t pos, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 16 + HexDigit(s[pos + i]);
    return v;
}
}  // namespace detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces, at compile time.
constexpr GUID MakeGuid(std::string_view s) {
    if (!s.empty() && s.front() == '{') s = s.substr(1, s.size() - 2);
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        throw "malformed identifier";
    GUID g;
    g.data1 = detail::Hex(s, 0, 8);
    g.data2 = uint16_t(detail::Hex(s, 9, 4));
    g.data3 = uint16_t(detail::Hex(s, 14, 4));
    g.data4[0] = uint8_t(detail::Hex(s, 19, 2));
    g.data4[1] = uint8_t(detail::Hex(s, 21, 2));
    for (size_t i = 0; i < 6; ++i) g.data4[2 + i] = uint8_t(detail::Hex(s, 24 + 2 * i, 2));
    return g;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
std::string ToString(const GUID& g);
// Parses a text identifier; false when malformed.
bool ParseGuid(std::string_view s, GUID& out);

}  // namespace qz
