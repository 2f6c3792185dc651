// What a method run shows its user: prompts, values and the transcript line of a command sent.
#include "host/prompt_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "host/value_text.h"
#include "host/variable_types.h"
#include "platform/echo.h"

namespace qz::host {

namespace {

// A printf format of a variable's display format ("5.2f", "%G"): an optional '%', a width of up to
// two digits, optionally '.' and a precision of one or two digits, and one of f g G e E d. Anything
// else is none (empty), so device data never reaches printf as a format of its own.
std::string PrintfFormat(const std::string& format) {
    size_t at = format.starts_with('%') ? 1 : 0;
    auto digits = [&](size_t most) {
        size_t n = 0;
        while (n < most && at < format.size() && format[at] >= '0' && format[at] <= '9') ++at, ++n;
        return n;
    };
    digits(2);
    // A point needs a digit after it: in "5.2f" the width takes 5, the precision takes 2 and `at`
    // rests on f, while "5.f" is refused.
    if (at < format.size() && format[at] == '.' && (++at, digits(2) == 0)) return {};
    if (at + 1 != format.size() || std::string_view("fgGeEd").find(format[at]) == std::string_view::npos) return {};
    return format[0] == '%' ? format : "%" + format;
}

// Removes the ".b." and ".e." markers of romanised sections; a line break shows as LF.
std::u16string WithoutMarkers(std::u16string text) {
    for (size_t at; (at = text.find(u"\r\n")) != std::u16string::npos;) text.erase(at, 1);
    // Each search starts again from the front, so a marker that closes up when another is cut out
    // goes too: "..b.b." becomes ".b.", then nothing.
    for (std::u16string_view marker : {u".b.", u".e."})
        for (size_t at; (at = text.find(marker)) != std::u16string::npos;) text.erase(at, marker.size());
    return text;
}

}  // namespace

std::string ShowValue(const Variant& value, const std::string& displayFormat, bool whole) {
    const Variant& v = value.Deref();
    char buf[64];
    switch (v.ValueType()) {
        case VT_EMPTY: return "(no value)";
        case VT_BSTR: return Escaped(v.GetStr().Utf8());
        case VT_R4:
        case VT_R8: {
            double d = v.ToR8();
            // Whole numbers bypass the display format; the finite test keeps infinity out, and
            // below 1e18 the digits fit the buffer.
            if (whole && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18) {
                std::snprintf(buf, sizeof buf, "%.0f", d);
                return buf;
            }
            std::string f = PrintfFormat(displayFormat);
            // A d conversion would make printf read an int where a double is passed, so such a
            // format gives way to %.7g.
            if (!f.empty() && f.back() == 'd') f.clear();
            // PrintfFormat lets through a single conversion, matching the single argument. "5.2f"
            // shows 3.14159 as " 3.14"; output past 63 characters is cut.
            std::snprintf(buf, sizeof buf, f.empty() ? "%.7g" : f.c_str(), d);
            return buf;
        }
        case VT_I2:
        case VT_I4:
        case VT_UI1:
        case VT_BOOL: return std::to_string(v.ToI4());
        default: return "(value)";
    }
}

// Looks the value up as an index in `list` of the variable's type and answers the entry's
// Description. A missing or mistyped step gives none, and Placeholder then shows the value itself.
std::optional<std::u16string> EntryText(Entry& var, PropertyName list, const Variant& value) {
    HostObjectBase* t = TypeOf(var);
    const Variant& v = value.Deref();
    if (!t || !v.IsNumeric()) return std::nullopt;
    const double number = v.ToR8();
    // The range test is negated so that NaN fails it too, and the cast below stays within int32_t.
    // 3.0 looks up entry 3; 2.5 looks up none.
    if (!(number >= INT32_MIN && number <= INT32_MAX) || number != std::trunc(number)) return std::nullopt;
    const Variant* entry = t->FindIndexed(list, int32_t(number));
    if (!entry || entry->ValueType() != VT_UNKNOWN) return std::nullopt;
    HostObjectBase* e = HostOf(entry->GetObject().get());
    const Variant* text = e ? e->Find("Description") : nullptr;
    if (!text || text->ValueType() != VT_BSTR) return std::nullopt;
    return std::u16string(text->GetStr().View());
}

Variant CurrentValue(Host& host, Entry& var) {
    const Variant* v = host.Value(var);
    return v ? *v : Variant();
}

std::string DisplayFormatOf(Entry& var) {
    HostObjectBase* t = TypeOf(var);
    const Variant* f = t ? t->Find("DisplayFormat") : nullptr;
    return f && f->ValueType() == VT_BSTR ? f->GetStr().Utf8() : std::string();
}

// Without the format, floating values show as %.7g, but whole values of an unsigned variable still
// show in full.
std::string Shown(Entry& var, const Variant& value, bool withFormat) {
    return ShowValue(value, withFormat ? DisplayFormatOf(var) : std::string(), IsUnsignedVariable(var));
}

std::string PromptText::Section(std::u16string_view text) const {
    return ToUtf8(WithoutMarkers(LanguageText(text, language_)));
}

// Inserted values are not scanned again, so a '%' inside one stays as it is.
std::string PromptText::Render(std::u16string_view prompt, const Variant* ids, ICollection* locals) const {
    std::u16string text = WithoutMarkers(LanguageText(prompt, language_));
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%' || i + 1 >= text.size()) {
            out += ToUtf8(std::u16string_view(&text[i], 1));
            continue;
        }
        size_t end = i + 1;
        std::u16string key;
        // A bare placeholder is one digit long: "%12" is placeholder 1 followed by the character
        // 2. Larger indexes need braces, as in "%{12}".
        if (text[end] >= u'0' && text[end] <= u'9') {
            key = text.substr(end, 1);
            end += 1;
        } else if (text[end] == u'{' && text.find(u'}', end) != std::u16string::npos) {
            size_t close = text.find(u'}', end);
            key = text.substr(end + 1, close - end - 1);
            end = close + 1;
        }
        std::optional<std::string> value = key.empty() ? std::nullopt : Placeholder(key, ids, locals);
        // Just the '%' is written and `i` stays on it, so the characters after it are copied as
        // ordinary text and an unresolved "%{name}" appears as written.
        if (!value) {
            out += '%';
            continue;
        }
        out += *value;
        // The loop's own step moves on to `end`: for "%{ab}c", `end` is 5, `i` becomes 4 and c is
        // read next.
        i = end - 1;
    }
    return out;
}

// An all-digit key is a zero-based index into `ids`; any other key names a local. The key must not
// be empty, since all_of accepts an empty one and stoul would then throw; Render sees to that.
std::optional<std::string> PromptText::Placeholder(const std::u16string& key, const Variant* ids, ICollection* locals) const {
    if (std::all_of(key.begin(), key.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        const Variant& v = ids ? ids->Deref() : Variant();
        if (v.ValueType() != VarType(VT_ARRAY | VT_I4)) return std::nullopt;
        const auto& idList = v.GetArrayI4();
        size_t n = std::stoul(ToUtf8(key));
        if (n >= idList.size()) return std::nullopt;
        const auto& entries = host_.Entries();
        int32_t id = idList[n];
        // Ids count from 1, so id 7 is entries[6]. An id that names no variable shows as "?"
        // instead of leaving the placeholder.
        if (id < 1 || size_t(id) > entries.size() || entries[size_t(id - 1)].kind != ITEM_VARIABLE) return "?";
        Entry& var = const_cast<Entry&>(entries[size_t(id - 1)]);
        const Variant value = CurrentValue(host_, var);
        // An enumerated variable shows its entry's text; numbers show in their display format.
        if (std::optional<std::u16string> text = EntryText(var, "EnumEntry", value)) return Section(*text);
        return Shown(var, value);
    }
    Variant local;
    if (!locals) return std::nullopt;
    const HRESULT found = locals->Item(Variant::Str(BStr(key)), &local);
    // Out of memory must not pass for a name that was not found, which would leave the placeholder
    // in the text.
    if (IsOutOfMemory(found)) ThrowFailed(found);
    if (Failed(found)) return std::nullopt;
    const Variant& v = local.Deref();
    if (v.ValueType() == VT_DISPATCH || v.ValueType() == VT_UNKNOWN) {
        HostObjectBase* h = HostOf(v.GetObject().get());
        const Variant* text = h ? h->Find("Text") : nullptr;
        // An object without a Text string gives the empty string, not none, so its placeholder
        // disappears from the prompt.
        return text && text->ValueType() == VT_BSTR ? Escaped(text->GetStr().Utf8()) : std::string();
    }
    return ShowValue(v);
}

// Builds, for example, "Send 3 name (a=1, b=2) -> 0 text, device status 16, byte 2=0x05"; empty
// parts and a device status of 0 are left out.
std::string PromptText::SentLine(const SentCommand& sent, const SimulatedDevice& device) const {
    std::string line = "Send " + std::to_string(sent.number);
    if (!sent.name.empty()) line += " " + ToUtf8(sent.name);
    std::string request;
    for (const auto& [name, value] : sent.request) {
        Entry* var = host_.FindEntry(name, ITEM_VARIABLE);
        request += (request.empty() ? "" : ", ") + ToUtf8(name) + "=" + (var ? Shown(*var, value, false) : ShowValue(value));
    }
    if (!request.empty()) line += " (" + request + ")";
    line += " -> " + std::to_string(sent.reply.responseCode);
    std::u16string text = device.ResponseText(sent.number, sent.reply.responseCode);
    if (!text.empty()) line += " " + Section(text);
    if (sent.reply.deviceStatus) line += ", device status " + std::to_string(sent.reply.deviceStatus);
    for (const auto& [i, b] : sent.reply.bytes) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ", byte %d=0x%02X", i, b);
        line += buf;
    }
    return line;
}

}  // namespace qz::host
