// UTF-16 strings and their conversion to and from UTF-8.
#include "platform/bstr.h"

#include <cstring>
#include <limits>
#include <new>

namespace qz {

// The empty text every empty string shares; its count stays 0, so it is never freed.
BStr::Rep BStr::theEmpty_{{0}, 0};

BStr::Rep* BStr::Make(std::u16string_view s) {
    if (s.empty()) return &theEmpty_;
    // The limit leaves room for the terminator, so the length and the length plus one both fit in
    // 32 bits.
    if (s.size() > std::numeric_limits<uint32_t>::max() - 1) throw std::bad_alloc();
    // Header, text and terminator share one block, so a single delete in Free releases them all.
    void* memory = ::operator new(sizeof(Rep) + (s.size() + 1) * sizeof(char16_t));
    // The count starts at 1, which stands for the reference the caller receives.
    Rep* rep = new (memory) Rep{{1}, uint32_t(s.size())};
    std::memcpy(Text(rep), s.data(), s.size() * sizeof(char16_t));
    Text(rep)[s.size()] = 0;
    return rep;
}

void BStr::Free(Rep* rep) {
    // The object was built with placement new, so its destructor has to be called by hand before
    // the memory is released.
    rep->~Rep();
    ::operator delete(rep);
}

std::string ToUtf8(std::u16string_view s) {
    std::string out;
    AppendUtf8(out, s, [](char) { return std::string_view(); });
    return out;
}

Utf8Sequence DecodeUtf8(std::string_view s) {
    if (s.empty()) return {};
    const uint8_t b = uint8_t(s[0]);
    // The leading bits of the first byte give the length: 0xC3 is 110 in its top three bits, so
    // two bytes. A continuation byte in first place gives 0.
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || n > s.size()) return {};
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const uint8_t t = uint8_t(s[k]);
        if ((t & 0xC0) != 0x80) return {};
        c = (c << 6) | (t & 0x3F);
    }
    // The shortest form only, no surrogate, nothing beyond U+10FFFF.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the least value 0x80 for two bytes, so the result is
    // U+FFFD with length 2 and the pair is passed over whole.
    if (c < kLeast[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {0xFFFD, n, false};
    return {c, n, true};
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Utf8Sequence sequence = DecodeUtf8(s.substr(i));
        i += sequence.length;
        if (char32_t c = sequence.code; c >= 0x10000) {
            c -= 0x10000;
            // U+1F600 leaves 0xF600 after the subtraction, which gives the pair D83D DE00.
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

BStr BStr::FromUtf8(std::string_view utf8) { return BStr(qz::FromUtf8(utf8)); }

std::string BStr::Utf8() const { return ToUtf8(View()); }

}  // namespace qz
