// The thread's error object and the conversion between failing results and exceptions.
#include "platform/error.h"

#include <cstdio>
#include <new>
#include <optional>

namespace qz {

namespace {
thread_local std::optional<ErrorInfo> tCurrentError;

std::string Describe(const ErrorInfo& info) {
    std::string s = HResultHex(info.number);
    if (!info.source.empty()) s += " " + ToUtf8(info.source);
    if (!info.description.empty()) s += ": " + ToUtf8(info.description);
    return s;
}
}  // namespace

void SetErrorInfo(const ErrorInfo& info) { tCurrentError = info; }
void ClearErrorInfo() { tCurrentError.reset(); }

bool TakeErrorInfo(ErrorInfo& out) {
    if (!tCurrentError) return false;
    out = std::move(*tCurrentError);
    tCurrentError.reset();
    return true;
}

size_t ShownLength(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    // Only the one character the limit cuts through is left out, whole; bytes that are no character
    // (stray continuation bytes) stay, for the message to show escaped.
    for (size_t back = 1; back <= 3 && back <= limit; ++back) {
        if ((static_cast<unsigned char>(text[limit - back]) & 0xC0) == 0x80) continue;
        const Utf8Sequence sequence = DecodeUtf8(text.substr(limit - back));
        return sequence.valid && sequence.length > back ? limit - back : limit;
    }
    return limit;
}

namespace {
// Characters that only steer how a terminal shows text: the C0 and C1 controls, DEL, and the format
// characters that mark or embed a direction or are a byte-order mark (invisible, and able to reorder
// what follows them on the line).
bool SteersTheTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string Kept(std::string_view text, size_t limit) { return Escaped(text.substr(0, ShownLength(text, limit))); }

std::string SizeNote(size_t size) { return " (" + std::to_string(size) + " bytes)"; }
}  // namespace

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

std::string CutShort(std::string_view text, size_t limit) {
    std::string shown = Kept(text, limit);
    return text.size() <= limit ? shown : shown + "..." + SizeNote(text.size());
}

std::string QuotedShort(std::string_view text, char quote, size_t limit) {
    std::string shown = quote + Kept(text, limit);
    return text.size() <= limit ? shown + quote : shown + "..." + quote + SizeNote(text.size());
}

ComError::ComError(ErrorInfo info) : info_(std::move(info)), what_(Describe(info_)) {}

void Throw(HRESULT hr, std::u16string_view source, std::u16string_view description) {
    ErrorInfo info{hr, std::u16string(source), std::u16string(description)};
    if (info.description.empty()) info.description = FromUtf8(HResultMessage(hr));
    throw ComError(std::move(info));
}

void ThrowFailed(HRESULT hr) {
    ErrorInfo info;
    if (TakeErrorInfo(info) && info.number == hr) throw ComError(std::move(info));
    Throw(hr);
}

void NameErrorSource(HRESULT hr, std::u16string_view source) noexcept {
    if (tCurrentError && tCurrentError->number == hr && tCurrentError->source.empty()) {
        try {
            tCurrentError->source = source;
        } catch (...) {
        }
    }
}

HRESULT ReturnCurrentException() noexcept {
    try {
        throw;
    } catch (const ComError& e) {
        SetErrorInfo(e.Info());
        return e.Number();
    } catch (const std::bad_alloc&) {
        SetErrorInfo({E_OUTOFMEMORY, u"", u"out of memory"});
        return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
        SetErrorInfo({E_UNEXPECTED, u"", FromUtf8(e.what())});
        return E_UNEXPECTED;
    } catch (...) {
        SetErrorInfo({E_UNEXPECTED, u"", u"unknown failure"});
        return E_UNEXPECTED;
    }
}

}  // namespace qz
