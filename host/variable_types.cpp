// What a variable's type holds: one rule for the user, the simulated device and a method's assignment.
#include "host/variable_types.h"

#include <algorithm>
#include <cmath>

#include "host/value_text.h"
#include "platform/echo.h"

namespace qz::host {

namespace {
// What a float variable holds, as a refusal names it.
constexpr char kSingleHolds[] = "a single float: a number from -3.4028235e38 to 3.4028235e38, nan, inf or -inf";

// The single a float variable holds for the value; none for a value that is no number or a finite
// number beyond a single's range (nan and both infinities are singles too).
std::optional<Variant> AsSingle(const Variant& value) {
    if (!value.IsNumeric()) return std::nullopt;
    const double number = value.ToR8();
    if (std::isinf(number)) return Variant::R4(float(number));
    try {
        return Variant::R4(value.ToR4());
    } catch (const ComError&) {
        return std::nullopt;
    }
}

// Gives a value to the check's own frame: to the variable of that name, when it has one.
void Hold(Host& frame, std::u16string_view name, const Variant& value) {
    if (Entry* var = frame.FindEntry(name, ITEM_VARIABLE)) frame.SetValue(*var, value);
}

// The characters of a text: a surrogate pair is one.
size_t Characters(std::u16string_view text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char16_t c) { return c < 0xDC00 || c > 0xDFFF; }));
}
}  // namespace

HostObjectBase* TypeOf(Entry& var) {
    HostObjectBase* h = HostOf(var.object.get());
    return h ? HostOf(h->Object<IUnknown>("TypeInfo").get()) : nullptr;
}

int32_t TypeCodeOf(Entry& var) {
    HostObjectBase* t = TypeOf(var);
    const Variant* c = t ? t->Find("TypeCode") : nullptr;
    return c && c->IsNumeric() ? c->ToI4() : -1;
}

std::optional<int32_t> SizeOf(Entry& var) {
    HostObjectBase* t = TypeOf(var);
    const Variant* size = t ? t->Find("Size") : nullptr;
    return size && size->IsNumeric() ? std::optional(size->ToI4()) : std::nullopt;
}

bool IsWholeNumberType(int32_t code) {
    return code == TYPE_UNSIGNED_INTEGER || code == TYPE_INDEX || code == TYPE_ENUMERATED || code == TYPE_BIT_ENUMERATED ||
           code == TYPE_DATE;
}

bool IsWholeNumberVariable(Entry& var) { return IsWholeNumberType(TypeCodeOf(var)); }
bool IsFloatVariable(Entry& var) { return TypeCodeOf(var) == TYPE_FLOAT; }
bool IsUnsignedVariable(Entry& var) { return TypeCodeOf(var) == TYPE_UNSIGNED_INTEGER; }

std::optional<uint32_t> HeldWhole(int32_t bytes, double number, GivenBy by) {
    if (bytes < 1 || bytes > 4 || !std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    const double modulus = std::ldexp(1.0, 8 * bytes);
    if (number < 0 && by == GivenBy::Assignment && bytes == 4 && number >= INT32_MIN) number += modulus;
    if (number < 0 || number >= modulus) return std::nullopt;
    return uint32_t(number);
}

std::string WholeNumberHolds(int32_t bytes) {
    return "a decimal whole number of " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + ", 0 to " +
           std::to_string(uint64_t(std::ldexp(1.0, 8 * bytes)) - 1);
}

Variant InType(Entry& var, const Variant& value) {
    const VarType type = value.ValueType();
    const int32_t bytes = SizeOf(var).value_or(0);
    if (!IsUnsignedVariable(var) || (type != VT_I2 && type != VT_I4 && type != VT_UI1) || bytes < 1 || bytes > 4) return value;
    std::optional<uint32_t> held = HeldWhole(bytes, value.ToI4(), GivenBy::Assignment);
    if (!held) ThrowCannotHold(u"DDMethodContext", var.name, std::to_string(value.ToI4()));
    if (*held <= uint32_t(INT32_MAX)) return type == VT_I4 || *held > uint32_t(INT16_MAX) ? Variant::I4(int32_t(*held)) : Variant::I2(int16_t(*held));
    return Variant::R8(double(*held));
}

std::optional<std::u16string> AsPackedAscii(std::u16string_view text) {
    std::u16string held(text);
    for (char16_t& c : held) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
        if (c < 0x20 || c > 0x5F) return std::nullopt;
    }
    return held;
}

bool IsAsciiText(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF); });
}

std::string Unfit(Entry& var, Variant& value, std::string_view given, bool textsOnly) {
    const int32_t code = TypeCodeOf(var);
    const std::string name = ToUtf8(var.name);
    const Variant& v = value.Deref();
    if (code == TYPE_PACKED_ASCII || code == TYPE_ASCII) {
        // What is given for a text variable is its text, also when it reads as a number ("123").
        std::u16string text(BStr::FromUtf8(std::string(given)).View());
        if (code == TYPE_PACKED_ASCII) {
            std::optional<std::u16string> held = AsPackedAscii(text);
            if (!held) return DoesNotFit(name, kPackedAsciiHolds, given);
            text = std::move(*held);
        } else if (!IsAsciiText(text)) {
            return DoesNotFit(name, kAsciiHolds, given);
        }
        const std::optional<int32_t> size = SizeOf(var);
        if (size && Characters(text) > size_t(std::max(*size, 0)))
            return DoesNotFit(name, "a text of at most " + std::to_string(*size) + " characters", given);
        value = Variant::Str(BStr(text));
        return {};
    }
    if (textsOnly) return {};
    if (code == TYPE_FLOAT) {
        std::optional<Variant> single = AsSingle(v);
        if (!single) return DoesNotFit(name, kSingleHolds, given);
        value = *single;
        return {};
    }
    if (!IsWholeNumberType(code)) return {};
    // A whole number of the variable's bytes (four when it names none).
    const int32_t named = SizeOf(var).value_or(0);
    const int32_t bytes = named > 0 ? std::clamp(named, 1, 4) : 4;
    if (v.IsNumeric() && HeldWhole(bytes, v.ToR8(), GivenBy::Value)) return {};
    return DoesNotFit(name, WholeNumberHolds(bytes), given);
}

ValueCheck::~ValueCheck() = default;

void ValueCheck::Give(std::u16string_view name, const Variant& value) {
    if (frame_) Hold(*frame_, name, value);
    else given_.emplace_back(name, value);
}

void ValueCheck::GiveAsWritten(std::u16string_view name, std::string_view given) {
    Give(name, ValueOfText(given).value_or(Variant::Str(BStr::FromUtf8(std::string(given)))));
}

Host& ValueCheck::Frame() {
    if (frame_) return *frame_;
    if (unmade_) throw ComError(*unmade_);
    // Kept only once whole; a frame that fails on the way is dropped, and its error kept.
    try {
        auto frame = std::make_unique<Host>(host_.Library());
        if (beforeRegistering_) beforeRegistering_(*frame);
        frame->RegisterAll();
        for (const auto& [variable, held] : given_) Hold(*frame, variable, held);
        frame_ = std::move(frame);
    } catch (const ComError& e) {
        unmade_ = e.Info();
        throw;
    }
    given_.clear();
    return *frame_;
}

Entry* ValueCheck::Typed(std::u16string_view name) {
    Entry* var = Frame().FindEntry(name, ITEM_VARIABLE);
    if (var) frame_->EnsureComputed(*var);
    return var;
}

Reading ValueCheck::Read(std::string_view name, std::string_view given, GivenTo to) {
    const std::u16string variable = FromUtf8(name);
    Reading r;
    Entry* var = nullptr;
    try {
        var = Typed(variable);
    } catch (const ComError& e) {
        if (IsOutOfMemory(e.Number())) throw;
        r.why = "the value of " + QuotedShort(name) + " cannot be checked: " + ToUtf8(e.Info().description);
        return r;
    }
    // A text variable's value is the text given (see Unfit); another's is read as a number where it
    // reads as one.
    const int32_t code = var ? TypeCodeOf(*var) : -1;
    if (code != TYPE_PACKED_ASCII && code != TYPE_ASCII) {
        std::optional<Variant> number = ValueOfText(given);
        if (!number) {
            r.why = BeyondRange(given);
            r.beyondRange = true;
            return r;
        }
        r.value = std::move(*number);
    }
    if (to == GivenTo::FrameAndDevice && !host_.FindEntry(variable, ITEM_VARIABLE)) {
        r.why = "no variable named " + QuotedShort(name);
        return r;
    }
    // A variable without a type takes any value.
    if (var && TypeOf(*var)) r.why = Unfit(*var, r.value, given, to == GivenTo::Frame);
    return r;
}

}  // namespace qz::host
