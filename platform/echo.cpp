// The echo rule: escaping what could steer a terminal or is no UTF-8, and cutting long texts short.
#include "platform/echo.h"

#include <cstdio>
#include <vector>

#include "platform/bstr.h"

namespace qz {

namespace {
// Characters that only steer how a terminal shows text: the C0 and C1 controls, DEL, the characters
// that mark, embed, override or isolate a direction, and the byte-order mark (invisible, and able to
// reorder what follows them on the line).
bool SteersTheTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// An escape as Escaped writes it: a backslash, "x" and two hexadecimal digits.
constexpr size_t kEscapeBytes = 4;
constexpr char kEllipsis[] = "...";
// The size note after a cut text's "...": " (N bytes)".
constexpr std::string_view kNoteOpen = " (";
constexpr std::string_view kNoteClose = " bytes)";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool EscapeAt(std::string_view shown, size_t at) {
    return shown.size() - at >= kEscapeBytes && shown[at] == '\\' && shown[at + 1] == 'x' && IsHexDigit(shown[at + 2]) &&
           IsHexDigit(shown[at + 3]);
}

// The bytes of the whole part (an escape or a character) at `at` of a text shown.
size_t PartLength(std::string_view shown, size_t at) {
    return EscapeAt(shown, at) ? kEscapeBytes : DecodeUtf8(shown.substr(at)).length;
}

// The length of the end of a cut echo at `at`, as Cut writes it: "...", the closing quote if any, then
// the size note " (N bytes)"; 0 when there is none.
size_t SizeNoteAt(std::string_view shown, size_t at) {
    std::string_view rest = shown.substr(at);
    if (!rest.starts_with(kEllipsis)) return 0;
    size_t i = std::string_view(kEllipsis).size();
    if (i < rest.size() && (rest[i] == '\'' || rest[i] == '"')) ++i;
    if (!rest.substr(i).starts_with(kNoteOpen)) return 0;
    i += kNoteOpen.size();
    const size_t digits = i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    if (i == digits || !rest.substr(i).starts_with(kNoteClose)) return 0;
    return i + kNoteClose.size();
}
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
        char escaped[kEscapeBytes + 1];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}

namespace {
// The length of the start a cut keeps: whole characters within the first `limit` bytes.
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

// The one cut of an echoed text, between the quotes given (none when empty).
std::string Cut(std::string_view text, std::string_view open, std::string_view close, size_t limit, WholeSize size) {
    std::string shown = std::string(open) + Escaped(text.substr(0, ShownLength(text, limit)));
    if (text.size() > limit) shown += kEllipsis;
    shown += close;
    if (text.size() > limit && size == WholeSize::Known) shown.append(kNoteOpen).append(std::to_string(text.size())).append(kNoteClose);
    return shown;
}
}  // namespace

std::string CutShort(std::string_view text, size_t limit, WholeSize size) { return Cut(text, {}, {}, limit, size); }

std::string QuotedShort(std::string_view text, char quote, size_t limit, WholeSize size) {
    return Cut(text, std::string_view(&quote, 1), std::string_view(&quote, 1), limit, size);
}

namespace {
// Whether none of a text would be seen: each of its characters is a space (Unicode's White_Space, the
// blanks among them) or of no width (U+200B-U+200D, U+2060). A byte that is no UTF-8 is seen escaped.
bool ShowsAsNothing(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Sequence sequence = DecodeUtf8(text.substr(i));
        const char32_t c = sequence.code;
        const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
        const bool noWidth = (c >= 0x200B && c <= 0x200D) || c == 0x2060;
        if (!sequence.valid || !(space || noWidth)) return false;
        i += sequence.length;
    }
    return true;
}
}  // namespace

std::string UnquotedShort(std::string_view text) { return ShowsAsNothing(text) ? QuotedShort(text) : CutShort(text); }

std::string QuotingMessage(std::string_view message, size_t at, size_t length, char quote) {
    const std::string_view input = message.substr(at, length);
    const size_t quotes = quote ? 1 : 0;
    return Escaped(message.substr(0, at - quotes)) + (quote ? QuotedShort(input, quote) : CutShort(input)) +
           Escaped(message.substr(at + length + quotes));
}

namespace {
// The shapes of the loader's messages that quote names read from a file: its own words, with '@' where
// it puts a name and, at the end, '*' where its words go on (a system error's text).
constexpr std::string_view kLoaderShapes[] = {
    "@: cannot open shared object file: *",
    "@: cannot read file data: *",
    "@: file too short",
    "@: invalid ELF header",
    "@: undefined symbol: @",
    // Every message this row fits, the row above fits too: the row is here so that such a message reads
    // in two ways (a symbol's own name may end in ", version ...") and is shown by BothEnds.
    "@: undefined symbol: @, version @",
    "@: version `@' not found (required by @)",
};

// What a loader's message that cannot be split into names and words shows at the most, in bytes, escapes
// counted as shown: with what precedes it in an error line (at most 885 bytes: the source, "cannot load
// component library ", the library's path cut short, ": "), the line stays within its 2,000 bytes.
constexpr size_t kUnsplitMessageBytes = 1000;

// A text shown, whole when it has at most kUnsplitMessageBytes, else its whole parts (characters and
// escapes) within its first kShownBytes, "..." and its whole parts within its last bytes, as many as
// fit kUnsplitMessageBytes in all: its end, where the loader's words are, stays whole. No size: what is
// left out is not known to be one name.
std::string BothEnds(const std::string& shown) {
    if (shown.size() <= kUnsplitMessageBytes) return shown;
    size_t start = 0;
    while (start + PartLength(shown, start) <= kShownBytes) start += PartLength(shown, start);
    const size_t endBytes = kUnsplitMessageBytes - start - std::string_view(kEllipsis).size();
    size_t end = start;
    while (shown.size() - end > endBytes) end += PartLength(shown, end);
    return shown.substr(0, start) + kEllipsis + shown.substr(end);
}

enum class Reading { None, One, Several };
// Where a name lies in a message: [begin, end).
struct NamePlace {
    size_t begin, end;
};

// How the message reads as the shape: not at all, in one way only, or perhaps in several (words between
// two names found more than once in it, as a name may hold them). The names' places go to `names`.
Reading ReadAs(std::string_view shape, std::string_view message, std::vector<NamePlace>& names) {
    constexpr size_t npos = std::string_view::npos;
    const bool goesOn = shape.ends_with('*');
    if (goesOn) shape.remove_suffix(1);
    size_t hole = shape.find('@');
    if (!message.starts_with(shape.substr(0, hole))) return Reading::None;
    Reading reading = Reading::One;
    size_t begin = hole;
    while (hole != npos) {
        const size_t next = shape.find('@', hole + 1);
        const std::string_view words = shape.substr(hole + 1, next == npos ? npos : next - hole - 1);
        size_t end;
        if (next == npos && !goesOn) {  // the words that end the message
            if (!message.ends_with(words) || message.size() - words.size() <= begin) return Reading::None;
            end = message.size() - words.size();
        } else {
            end = message.find(words, begin + 1);
            if (end == npos) return Reading::None;
            if (message.find(words) != end || message.find(words, end + 1) != npos) reading = Reading::Several;
        }
        names.push_back({begin, end});
        begin = end + words.size();
        hole = next;
    }
    return reading;
}
}  // namespace

std::string LoaderMessage(std::string_view message) {
    std::vector<NamePlace> names;
    size_t readings = 0;
    for (const std::string_view shape : kLoaderShapes) {
        std::vector<NamePlace> read;
        const Reading reading = ReadAs(shape, message, read);
        if (reading == Reading::None) continue;
        readings += reading == Reading::One ? 1 : 2;
        names = std::move(read);
    }
    if (readings != 1) return BothEnds(Escaped(message));
    std::string shown;
    size_t at = 0;
    for (const NamePlace& name : names) {
        // A name the loader closes with a quote has its size after that quote.
        const std::string_view close = name.end < message.size() && message[name.end] == '\'' ? "'" : "";
        shown += Escaped(message.substr(at, name.begin - at)) +
                 Cut(message.substr(name.begin, name.end - name.begin), {}, close, kShownBytes, WholeSize::Known);
        at = name.end + close.size();
    }
    return shown + Escaped(message.substr(at));
}

std::string ShownLine(std::string_view line, size_t limit) {
    const std::string shown = Escaped(line);
    if (shown.size() <= limit) return shown;
    size_t kept = 0;
    while (kept < shown.size()) {
        size_t unit = SizeNoteAt(shown, kept);
        if (unit == 0) unit = PartLength(shown, kept);
        if (kept + unit > limit) break;
        kept += unit;
    }
    return shown.substr(0, kept) + kEllipsis;
}

}  // namespace qz
