// Wide (UTF-16) string that may be null; null and empty are distinct values.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

// Immutable once made: copies share one counted buffer, so passing a text on and storing it costs
// no copy of its characters.
class BStr {
public:
    BStr() = default;  // the null string
    BStr(const char16_t* s) : rep_(s ? Make(std::u16string_view(s)) : nullptr) {}
    BStr(const std::u16string& s) : rep_(Make(s)) {}
    BStr(std::u16string_view s) : rep_(Make(s)) {}
    BStr(const BStr& other) : rep_(other.rep_) { Hold(rep_); }
    BStr(BStr&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    BStr& operator=(const BStr& other) {
        Hold(other.rep_);
        Drop(rep_);
        rep_ = other.rep_;
        return *this;
    }
    BStr& operator=(BStr&& other) noexcept {
        if (this != &other) {
            Drop(rep_);
            rep_ = other.rep_;
            other.rep_ = nullptr;
        }
        return *this;
    }
    ~BStr() { Drop(rep_); }

    static BStr Null() { return BStr(); }
    static BStr Empty() { return BStr(std::u16string_view()); }
    static BStr FromUtf8(std::string_view utf8);

    bool IsNull() const { return rep_ == nullptr; }
    // The text; a null string reads as empty.
    std::u16string_view View() const { return rep_ ? std::u16string_view(Text(rep_), rep_->length) : std::u16string_view(); }
    size_t Length() const { return rep_ ? rep_->length : 0; }
    std::string Utf8() const;

    // Equality keeps null and empty apart.
    friend bool operator==(const BStr& a, const BStr& b) {
        if (a.rep_ == b.rep_) return true;
        if (!a.rep_ || !b.rep_) return false;
        return a.View() == b.View();
    }

private:
    // The counted buffer: its header, then the characters and a terminating zero.
    struct Rep {
        std::atomic<uint32_t> refs;  // 0 for the shared empty text, which is never counted
        uint32_t length;
    };
    // The characters follow the header (none are read for the empty text).
    static char16_t* Text(Rep* rep) { return reinterpret_cast<char16_t*>(rep + 1); }
    // The text's buffer; the shared empty one for an empty text.
    static Rep* Make(std::u16string_view s);
    static void Hold(Rep* rep) {
        if (rep && rep->refs.load(std::memory_order_relaxed) != 0) rep->refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void Drop(Rep* rep) {
        if (rep && rep->refs.load(std::memory_order_relaxed) != 0 && rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free(rep);
    }
    static void Free(Rep* rep);
    static Rep theEmpty_;

    Rep* rep_ = nullptr;
};

// Appends the UTF-8 of s to out, a surrogate that is not half of a pair as U+FFFD (as ToUtf8
// below makes it), except that an ASCII character for which escape(c) answers a non-empty text is
// written as that text instead.
template <class Escape>
void AppendUtf8(std::string& out, std::u16string_view s, Escape escape) {
    size_t at = out.size();
    out.resize(at + 3 * s.size());  // three bytes a unit at most (a pair makes four of two)
    char* p = out.data();
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        if (c < 0x80) {
            const std::string_view e = escape(char(c));
            if (e.empty()) {
                p[at++] = char(c);
                continue;
            }
            const size_t needed = at + e.size() + 3 * (s.size() - i - 1);
            if (needed > out.size()) {
                out.resize(needed);
                p = out.data();
            }
            for (char b : e) p[at++] = b;
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // lone surrogate
        }
        if (c < 0x800) {
            p[at++] = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            p[at++] = char(0xE0 | (c >> 12));
            p[at++] = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            p[at++] = char(0xF0 | (c >> 18));
            p[at++] = char(0x80 | ((c >> 12) & 0x3F));
            p[at++] = char(0x80 | ((c >> 6) & 0x3F));
        }
        p[at++] = char(0x80 | (c & 0x3F));
    }
    out.resize(at);
}

std::string ToUtf8(std::u16string_view s);
// Decodes strictly: a sequence that is not UTF-8 (a stray or missing continuation byte, an overlong
// form, an encoded surrogate, a code point beyond U+10FFFF) becomes U+FFFD, one for each such
// sequence whose bytes are all present, else one per byte.
std::u16string FromUtf8(std::string_view s);

// The UTF-8 sequence at the start of a text: its code point and its length in bytes. A sequence
// that is not UTF-8 answers U+FFFD with `valid` false and the length of the bytes it spans (1 where
// a byte is missing or out of place).
struct Utf8Sequence {
    char32_t code = 0xFFFD;
    size_t length = 1;
    bool valid = false;
};
Utf8Sequence DecodeUtf8(std::string_view s);

}  // namespace qz
