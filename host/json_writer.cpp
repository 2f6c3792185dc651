// JSON text written without a tree.
#include "host/json_writer.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/bstr.h"

namespace qz::host {

// Appends JSON text to the caller's string as the calls come in, holding no more of the document's
// structure than a member count for each open container. Keys, values and opening brackets first
// pass through BeforeValue, which writes the comma, line break and indent; Key sets afterKey_ so
// that the value after it stays on its line. Close pops the count that Open pushed, so the two
// must be paired. UTF-8 text ends in Quoted, UTF-16 text goes through the optional filter and
// JsonEscape.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;  // the outermost value
    // The count is tested before it is raised, so the first member gets a line break alone and a
    // later one a comma as well.
    out_ += counts_.back()++ == 0 ? "\n" : ",\n";
    Indent(level_ + int(counts_.size()));
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
    // Needs an open container, as back() on an empty vector is undefined. The pop comes before the
    // indent, so the bracket lands at the container's own level.
    const int written = counts_.back();
    counts_.pop_back();
    if (written > 0) {
        out_ += '\n';
        Indent(level_ + int(counts_.size()));
    }
    out_ += bracket;
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    Quoted(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Value(std::string_view text) {
    BeforeValue();
    out_ += text;
}

// nlohmann's number text keeps 1.0 as 1.0 and turns a NaN or an infinity into null.
void JsonWriter::Double(double v) { Value(nlohmann::json(v).dump()); }

void JsonWriter::String(std::string_view v) {
    BeforeValue();
    Quoted(v);
}

namespace {
// JSON's escape of an ASCII character, or nothing when it stands as it is (as the tree escapes).
std::string_view JsonEscape(char c) {
    // Static, so that the views returned below stay valid. Entry 0x1F takes the digits 1 and f.
    static constexpr auto kControls = [] {
        constexpr char kHex[] = "0123456789abcdef";
        std::array<std::array<char, 6>, 0x20> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = {'\\', 'u', '0', '0', kHex[i >> 4], kHex[i & 0xF]};
        return t;
    }();
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && c != '"' && c != '\\') return {};
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: return {kControls[u].data(), kControls[u].size()};
    }
}
}  // namespace

void JsonWriter::String(std::u16string_view v) {
    BeforeValue();
    out_ += '"';
    // parts_ still holds the previous text's views here, so a filter has to replace them, as
    // LanguageSections does.
    if (filter_) {
        (*filter_)(v, parts_);
        for (std::u16string_view part : parts_) AppendUtf8(out_, part, JsonEscape);
    } else {
        AppendUtf8(out_, v, JsonEscape);
    }
    out_ += '"';
}

namespace {
// Length of the well-formed UTF-8 sequence at the start of s (0 when it is none).
size_t Utf8Sequence(std::string_view s) {
    // Past the end this reads 0, which no continuation range accepts, so a sequence cut short
    // fails.
    auto at = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    auto in = [](unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
    const unsigned b0 = at(0), b1 = at(1);
    if (in(b0, 0xC2, 0xDF)) return in(b1, 0x80, 0xBF) ? 2 : 0;
    if (in(b0, 0xE0, 0xEF)) {
        // The narrower ranges shut out overlong forms after 0xE0 and surrogates after 0xED.
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
        return in(b1, lo, hi) && in(at(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(b0, 0xF0, 0xF4)) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return in(b1, lo, hi) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}
}  // namespace

void JsonWriter::Quoted(std::string_view text) {
    // Printable ASCII and well-formed UTF-8 are written as they are; anything else is escaped (and
    // checked) as nlohmann escapes it.
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        const size_t n = c >= 0x80 ? Utf8Sequence(text.substr(i)) : 0;
        if (n == 0) {
            // Nothing of this text is in out_ yet, so the whole of it, quotes included, can come
            // from nlohmann, which throws on malformed UTF-8.
            out_ += nlohmann::json(std::string(text)).dump();
            return;
        }
        i += n;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

}  // namespace qz::host
