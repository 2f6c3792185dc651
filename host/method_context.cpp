// The reference frame's method context: one run per ExecuteMethodBody, prompts shown to a scripted
// user in the chosen language, commands answered by the simulated device, and a transcript.
#include "host/method_context.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <limits>

#include "host/language.h"
#include "host/value_text.h"

namespace qz::host {

HRESULT DDCharArray::put_Size(const int32_t& value) {
    if (HRESULT hr = Enter("IDDCharArray", "Size", "put", value); Failed(hr)) return hr;
    return Guard([&] {
        if (value < 0) Throw(E_INVALIDARG, u"DDCharArray", u"a size cannot be negative");
        Store("Size", Variant::I4(value));
        bytes_.resize(size_t(value), 0);
    });
}

HRESULT DDCharArray::put_Text(const BStr& value) {
    if (HRESULT hr = Enter("IDDCharArray", "Text", "put", value); Failed(hr)) return hr;
    Store("Text", Variant::Str(value));
    // The whole text is kept; the byte store grows to hold it.
    std::u16string_view text = value.View();
    if (bytes_.size() < text.size()) bytes_.resize(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) bytes_[i] = text[i] < 0x100 ? uint8_t(text[i]) : uint8_t('?');
    return S_OK;
}

HRESULT DDCharArray::Element(int32_t Index, uint8_t* Value) {
    if (!Value) return E_POINTER;
    *Value = 0;
    if (HRESULT hr = Enter("IDDCharArray", "Element", "call", Index); Failed(hr)) return hr;
    return Guard([&] {
        if (Index < 0 || size_t(Index) >= bytes_.size()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE, u"DDCharArray");
        *Value = bytes_[size_t(Index)];
    });
}

void DDCharArray::Fill(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size() && i < bytes_.size(); ++i) bytes_[i] = bytes[i];
}

namespace {

constexpr const char* kContextIface = "IDDMethodContext";

std::string Narrow(std::u16string_view s) { return ToUtf8(s); }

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
    if (at < format.size() && format[at] == '.' && (++at, digits(2) == 0)) return {};
    if (at + 1 != format.size() || std::string_view("fgGeEd").find(format[at]) == std::string_view::npos) return {};
    return format[0] == '%' ? format : "%" + format;
}

// A value as the user sees it: numbers in the display format; `whole` (the value of an unsigned
// integer variable) shows a whole number with all its digits, whatever the format.
std::string ShowValue(const Variant& value, const std::string& displayFormat = {}, bool whole = false) {
    const Variant& v = value.Deref();
    char buf[64];
    switch (v.ValueType()) {
        case VT_EMPTY: return "(no value)";
        case VT_BSTR: return v.GetStr().Utf8();
        case VT_R4:
        case VT_R8: {
            double d = v.ToR8();
            if (whole && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18) {
                std::snprintf(buf, sizeof buf, "%.0f", d);
                return buf;
            }
            std::string f = PrintfFormat(displayFormat);
            if (!f.empty() && f.back() == 'd') f.clear();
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

// Removes the ".b." and ".e." markers of romanised sections; a line break shows as LF.
std::u16string WithoutMarkers(std::u16string text) {
    for (size_t at; (at = text.find(u"\r\n")) != std::u16string::npos;) text.erase(at, 1);
    for (std::u16string_view marker : {u".b.", u".e."})
        for (size_t at; (at = text.find(marker)) != std::u16string::npos;) text.erase(at, marker.size());
    return text;
}

class DDMethodContext final
    : public Implements<DDMethodContext, Impl_IDDMethodContext<DDMethodContext>, Impl_IDDMethodContext2<DDMethodContext>, IHostObject>,
      public HostObjectBase {
public:
    static constexpr const char* kClassName = "DDMethodContext";
    DDMethodContext(MethodSession* session, std::shared_ptr<MethodRunState> run, std::u16string name, bool nested)
        : session_(session), run_(std::move(run)), name_(std::move(name)), nested_(nested) {}
    const char* ClassName() const override { return kClassName; }
    IUnknown* Unknown() override { return static_cast<IDDMethodContext*>(this); }
    HostObjectBase* HostSelf() override { return this; }
    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }

    HRESULT get_Aborted(VARIANT_BOOL* out) override {
        if (!out) return E_POINTER;
        *out = VARIANT_FALSE;
        if (HRESULT hr = Enter(kContextIface, "Aborted", "get"); Failed(hr)) return hr;
        *out = run_->aborted ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT put_Aborted(const VARIANT_BOOL& value) override {
        if (HRESULT hr = Enter(kContextIface, "Aborted", "put", value); Failed(hr)) return hr;
        run_->aborted = value != VARIANT_FALSE;
        return S_OK;
    }
    HRESULT ReadObject(std::string_view name, const GUID& iid, void** out) override {
        if (name != "AbortMethods") return HostObjectBase::ReadObject(name, iid, out);
        if (run_->aborted && !nested_ && !announced_) {
            announced_ = true;
            std::string names;
            for (const auto& e : run_->abortList->Elements()) {
                BStr n;
                int32_t k = 0;
                if (ReadItemRef(e.get(), n, k)) names += (names.empty() ? "" : ", ") + n.Utf8();
            }
            Say("Abort: the abort methods run: " + (names.empty() ? std::string("(none)") : names));
        }
        return run_->abortList->QueryInterface(iid, out);
    }

    HRESULT AddAbortMethod(const BStr& Name, VARIANT_BOOL* Result) override {
        return Op(Result, "AddAbortMethod", [&] {
            // Only a registered method can go on the list, so that every entry can run.
            if (!session_->HostRef().FindEntry(Name.View(), ITEM_METHOD)) return VARIANT_FALSE;
            ComPtr<DDItemRef> ref = DDItemRef::Make();
            ref->Store("Name", Variant::Str(Name));
            ref->Store("Kind", Variant::I4(ITEM_METHOD));
            run_->abortList->Insert(Unk(ref), 0, 0);
            return VARIANT_TRUE;
        }, Name);
    }
    HRESULT RemoveAbortMethod(const BStr& Name, VARIANT_BOOL* Result) override {
        return Op(Result, "RemoveAbortMethod", [&] {
            auto& list = run_->abortList->Elements();
            for (auto it = list.begin(); it != list.end(); ++it) {
                BStr n;
                int32_t k = 0;
                if (ReadItemRef(it->get(), n, k) && n == Name) {
                    list.erase(it);
                    return VARIANT_TRUE;
                }
            }
            return VARIANT_FALSE;
        }, Name);
    }
    HRESULT ProcessAbort() override {
        return Op("ProcessAbort", [&] {
            Interacting();
            run_->aborted = true;
            Say("Abort requested by the method");
        });
    }

    HRESULT Acknowledge(const BStr& Prompt, Variant* Ids, int32_t* Result) override {
        return Op(Result, "Acknowledge", [&] {
            Interacting();
            Ask(PromptKind::Acknowledge, "Acknowledge: " + Render(Prompt, Ids));
            return 0;
        }, Prompt, Deref(Ids));
    }
    HRESULT Delay(int32_t Seconds, const BStr& Prompt, Variant* Ids) override {
        return Op("Delay", [&] {
            Interacting();
            Ask(PromptKind::Delay, "Delay " + std::to_string(Seconds) + " s: " + Render(Prompt, Ids));
        }, Seconds, Prompt, Deref(Ids));
    }
    HRESULT PutMessage(const BStr& Prompt, Variant* Ids) override {
        return Op("PutMessage", [&] {
            Interacting();
            Ask(PromptKind::Message, "Message: " + Render(Prompt, Ids));
        }, Prompt, Deref(Ids));
    }
    HRESULT SelectFromList(const BStr& Prompt, Variant* Ids, const BStr& Options, int32_t* Result) override {
        return Op(Result, "SelectFromList", [&] {
            Interacting();
            std::string shown = Render(Options, nullptr);
            std::vector<std::string> options;
            for (size_t start = 0;;) {
                size_t end = shown.find(';', start);
                options.push_back(shown.substr(start, end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            std::string list;
            for (size_t i = 0; i < options.size(); ++i) list += (i ? "; " : "") + std::to_string(i) + " " + options[i];
            ScriptAnswer a = Ask(PromptKind::Select, "Select: " + Render(Prompt, Ids) + " [" + list + "]", int32_t(options.size()));
            // A list left without a choice answers -1.
            if (a.kind == ScriptAnswer::Kind::Cancel) return -1;
            return a.kind == ScriptAnswer::Kind::Choose ? a.choice : 0;
        }, Prompt, Deref(Ids), Options);
    }
    HRESULT GetDevVarValue(const BStr& Prompt, Variant* Ids, const BStr& Name, int32_t* Result) override {
        return Op(Result, "GetDevVarValue", [&] {
            Interacting();
            Entry& var = Variable(Name);
            Variant current = Current(var);
            ScriptAnswer a = Ask(PromptKind::EditValue,
                           "Edit " + Name.Utf8() + ": " + Render(Prompt, Ids) + " (now " + Shown(var, current) + ")");
            if (a.kind == ScriptAnswer::Kind::Value) {
                Variant entered = Entered(a, current.ValueType() == VT_R4 || IsFloat(var) ? VT_R4 : VT_EMPTY);
                session_->HostRef().SetValue(var, entered);
                Say("Assign " + Name.Utf8() + " = " + Shown(var, entered, false));
            }
            return 0;
        }, Prompt, Deref(Ids), Name);
    }
    HRESULT GetLocalVarValue(const BStr& Prompt, Variant* Ids, Variant* Local, int32_t* Result) override {
        return Op(Result, "GetLocalVarValue", [&] {
            Interacting();
            if (!Local) Throw(E_POINTER, u"DDMethodContext", u"no local to enter a value into");
            ScriptAnswer a = Ask(PromptKind::EditValue, "Enter value: " + Render(Prompt, Ids) + " (now " + ShowValue(*Local) + ")");
            if (a.kind == ScriptAnswer::Kind::Value) *Local = Entered(a, Local->ValueType());
            return 0;
        }, Prompt, Deref(Ids), Deref(Local));
    }

    HRESULT Send(int32_t Command, IDDCharArray* Status, int32_t* Result) override {
        return Op(Result, "Send", [&] {
            Interacting();
            SentCommand sent = Exchange(Command);
            FillStatus(Status, sent);
            return 0;
        }, Command, Status);
    }
    HRESULT SendCommand(int32_t Command, int32_t* Result) override {
        return Op(Result, "SendCommand", [&] {
            Interacting();
            Exchange(Command);
            return 0;
        }, Command);
    }
    HRESULT GetMoreStatus(IDDCharArray* Status, IDDCharArray* MoreStatus, int32_t* Result) override {
        return Op(Result, "GetMoreStatus", [&] {
            Interacting();
            SentCommand sent = Exchange(48);
            FillStatus(Status, sent);
            // A failed read leaves the data bytes as they were and answers the response code.
            if (sent.reply.responseCode != 0) return sent.reply.responseCode;
            if (auto* more = dynamic_cast<DDCharArray*>(HostOf(MoreStatus))) {
                std::vector<uint8_t> bytes(XMTR_STATUS_SIZE, 0);
                for (const auto& [i, b] : sent.reply.bytes) bytes[size_t(i)] = b;
                more->Fill(bytes);
            }
            return 0;
        }, Status, MoreStatus);
    }
    HRESULT DisplayResponseStatus(int32_t Command, int16_t Code) override {
        return Op("DisplayResponseStatus", [&] {
            Interacting();
            std::u16string text = session_->Device().ResponseText(Command, Code);
            Say("Response of command " + std::to_string(Command) + ": " + std::to_string(Code) + " " +
                (text.empty() ? std::string("(no text for this code)") : Section(text)));
        }, Command, Code);
    }
    HRESULT DisplayXmtrStatus(const BStr& Name, int16_t Value) override {
        return Op("DisplayXmtrStatus", [&] {
            Interacting();
            Entry& var = Variable(Name);
            std::string text = "(no text for this bit)";
            HostObjectBase* v = HostOf(var.object.get());
            HostObjectBase* type = v ? HostOf(v->Object<IUnknown>("TypeInfo").get()) : nullptr;
            const Variant* entry = type ? type->FindIndexed("BitEnumEntry", Value) : nullptr;
            if (entry && entry->ValueType() == VT_UNKNOWN)
                if (HostObjectBase* e = HostOf(entry->GetObject().get()); e && e->Find("Description"))
                    text = Section(e->Find("Description")->GetStr().View());
            Say("Status " + Name.Utf8() + ": " + text);
        }, Name, Value);
    }
    HRESULT VarId(const BStr& Name, int16_t* Result) override {
        return Op(Result, "VarId", [&] {
            Interacting();
            Entry& var = Variable(Name);
            const auto& entries = session_->HostRef().Entries();
            return int16_t(&var - entries.data() + 1);
        }, Name);
    }

    HRESULT AssignFloat(const BStr& Name, float Value, VARIANT_BOOL* Result) override {
        return Assign(Result, "AssignFloat", Name, Variant::R4(Value));
    }
    HRESULT FAssign(const BStr& Name, float Value, VARIANT_BOOL* Result) override {
        return Assign(Result, "FAssign", Name, Variant::R4(Value));
    }
    HRESULT AssignInt(const BStr& Name, int16_t Value, VARIANT_BOOL* Result) override {
        return Assign(Result, "AssignInt", Name, Variant::I2(Value));
    }
    HRESULT IAssign(const BStr& Name, int32_t Value, VARIANT_BOOL* Result) override {
        // An Integer where the value fits one, as the narrower assignments give it.
        const bool fits = Value >= INT16_MIN && Value <= INT16_MAX;
        return Assign(Result, "IAssign", Name, fits ? Variant::I2(int16_t(Value)) : Variant::I4(Value));
    }
    HRESULT AssignVar(const BStr& Dest, const BStr& Source, VARIANT_BOOL* Result) override {
        return Op(Result, "AssignVar", [&] {
            Variant value = Current(Variable(Source));
            Entry& dest = Variable(Dest);
            session_->HostRef().SetValue(dest, value);
            Say("Assign " + Dest.Utf8() + " = " + Shown(dest, value, false) + " (from " + Source.Utf8() + ")");
            return VARIANT_TRUE;
        }, Dest, Source);
    }
    HRESULT FVarValue(const BStr& Name, double* Result) override {
        return Op(Result, "FVarValue", [&] { return Current(Variable(Name)).ToR8(); }, Name);
    }
    HRESULT IVarValue(const BStr& Name, int16_t* Result) override {
        return Op(Result, "IVarValue", [&] { return Current(Variable(Name)).ToI2(); }, Name);
    }
    HRESULT LVarValue(const BStr& Name, int16_t* Result) override {
        return Op(Result, "LVarValue", [&] { return Current(Variable(Name)).ToI2(); }, Name);
    }
    HRESULT NaNValue(float* Result) override {
        return Op(Result, "NaNValue", [] { return std::numeric_limits<float>::quiet_NaN(); });
    }
    HRESULT GetLanguageText(const BStr& Text, BStr* Result) override {
        return Op(Result, "GetLanguageText", [&] { return BStr(session_->InLanguage(Text.View())); }, Text);
    }
    HRESULT SetLocals(ICollection* Locals) override {
        return Op("SetLocals", [&] { locals_ = ComPtr<ICollection>(Locals); }, Locals);
    }
    HRESULT SetStatusAction(uint8_t Mask, int32_t Action) override {
        return Op("SetStatusAction", [] {}, int32_t(Mask), Action);
    }
    HRESULT SetResponseAction(int32_t Action) override { return Op("SetResponseAction", [] {}, Action); }
    HRESULT SetXmtrStatusAction(uint8_t Mask, int32_t Action) override {
        return Op("SetXmtrStatusAction", [] {}, int32_t(Mask), Action);
    }
    HRESULT SetXmtrResponseAction(int32_t Action) override { return Op("SetXmtrResponseAction", [] {}, Action); }

private:
    static Variant Deref(const Variant* v) { return v ? v->Deref() : Variant(); }

    // One operation without a result: traced, open to fault injection, errors answered as results.
    template <class F, class... A>
    HRESULT Op(const char* member, F&& body, const A&... args) {
        if (HRESULT hr = Enter(kContextIface, member, "call", args...); Failed(hr)) return hr;
        return Guard(body);
    }
    // One operation with a result, which is default after a failure.
    template <class R, class F, class... A>
    HRESULT Op(R* result, const char* member, F&& body, const A&... args) {
        if (!result) return E_POINTER;
        *result = R();
        if (HRESULT hr = Enter(kContextIface, member, "call", args...); Failed(hr)) return hr;
        return Guard([&] { *result = static_cast<R>(body()); });
    }
    HRESULT Assign(VARIANT_BOOL* result, const char* member, const BStr& name, const Variant& value) {
        return Op(result, member, [&] {
            Entry& var = Variable(name);
            const Variant stored = InType(var, value);
            session_->HostRef().SetValue(var, stored);
            Say("Assign " + name.Utf8() + " = " + Shown(var, stored, false));
            return VARIANT_TRUE;
        }, name, value);
    }

    void Say(const std::string& line) { session_->Say((nested_ ? "  " : "") + line); }
    // Counts an interacting call of the run's own body; the user may abort during it.
    void Interacting() {
        if (nested_ || ++run_->interactions != run_->abortAt) return;
        run_->aborted = true;
        Say("(the user aborts during the next call)");
    }
    std::string Section(std::u16string_view text) const {
        return Narrow(WithoutMarkers(session_->InLanguage(text)));
    }

    // Shows a prompt and takes the user's answer; an abort marks the run aborted.
    // The locals table serves this prompt only: its entries refer to the body's locals.
    ScriptAnswer Ask(PromptKind kind, const std::string& shown, int32_t options = 0) {
        session_->LookAtLocals(locals_.get());
        locals_ = nullptr;
        Say(shown);
        ScriptAnswer a = session_->User().Next(kind, options, shown);
        Say("  > " + a.text);
        if (a.kind == ScriptAnswer::Kind::Abort) run_->aborted = true;
        return a;
    }

    // A variable of the device description; any other name (also "!Nothing!") is an error, so that
    // nothing is staged for, or sent from, a variable that does not exist.
    Entry& Variable(const BStr& name) {
        Entry* e = session_->HostRef().FindEntry(name.View(), ITEM_VARIABLE);
        if (!e) Throw(E_INVALIDARG, u"DDMethodContext", u"no variable named \"" + std::u16string(name.View()) + u"\"");
        session_->HostRef().EnsureComputed(*e);
        return *e;
    }
    static Variant Current(Entry& var) {
        HostObjectBase* h = HostOf(var.object.get());
        const Variant* v = h ? h->Find("Value") : nullptr;
        return v ? *v : Variant();
    }
    static HostObjectBase* TypeOf(Entry& var) {
        HostObjectBase* h = HostOf(var.object.get());
        return h ? HostOf(h->Object<IUnknown>("TypeInfo").get()) : nullptr;
    }
    static std::string DisplayFormat(Entry& var) {
        HostObjectBase* t = TypeOf(var);
        const Variant* f = t ? t->Find("DisplayFormat") : nullptr;
        return f && f->ValueType() == VT_BSTR ? f->GetStr().Utf8() : std::string();
    }
    static bool IsUnsigned(Entry& var) {
        HostObjectBase* t = TypeOf(var);
        const Variant* c = t ? t->Find("TypeCode") : nullptr;
        return c && c->ToI4() == TYPE_UNSIGNED_INTEGER;
    }
    // A variable's value as the user sees it: in its display format, if asked, and an unsigned
    // integer as a whole number.
    static std::string Shown(Entry& var, const Variant& value, bool withFormat = true) {
        return ShowValue(value, withFormat ? DisplayFormat(var) : std::string(), IsUnsigned(var));
    }
    // An integer assigned to an unsigned integer variable of 1 to 4 bytes, as the variable holds
    // it: a negative number given for a 4-byte variable is its 32-bit pattern (how a value above
    // 2147483647 arrives); a number the variable's bytes cannot hold is an overflow, never cut
    // short to a wrong value. Anything else unchanged.
    static Variant InType(Entry& var, const Variant& value) {
        const VarType type = value.ValueType();
        if (!IsUnsigned(var) || (type != VT_I2 && type != VT_I4 && type != VT_UI1)) return value;
        HostObjectBase* t = TypeOf(var);
        const Variant* size = t ? t->Find("Size") : nullptr;
        const int32_t bytes = size ? size->ToI4() : 0;
        if (bytes < 1 || bytes > 4) return value;
        const uint64_t modulus = uint64_t(1) << (8 * bytes);
        const int64_t given = value.ToI4();
        if (given >= int64_t(modulus) || (given < 0 && bytes < 4))
            Throw(CTL_E_OVERFLOW, u"DDMethodContext", u"the value does not fit the unsigned variable");
        const uint64_t held = uint64_t(given + int64_t(modulus)) % modulus;
        if (held <= uint64_t(INT32_MAX)) return type == VT_I4 || held > uint64_t(INT16_MAX) ? Variant::I4(int32_t(held)) : Variant::I2(int16_t(held));
        return Variant::R8(double(held));
    }
    // An enumerated variable's current value shown as a frame shows it: its entry's description in
    // the language of the run; none for another type, or a value without an entry.
    std::optional<std::string> EntryText(Entry& var) const {
        HostObjectBase* t = TypeOf(var);
        const Variant* code = t ? t->Find("TypeCode") : nullptr;
        const Variant value = Current(var);
        if (!code || code->ToI4() != TYPE_ENUMERATED || !value.IsNumeric()) return std::nullopt;
        int32_t key = 0;
        try {
            key = value.ToI4();
        } catch (const ComError&) {
            return std::nullopt;  // no whole number: shown as the value
        }
        const Variant* entry = t->FindIndexed("EnumEntry", key);
        HostObjectBase* e = entry && entry->ValueType() == VT_UNKNOWN ? HostOf(entry->GetObject().get()) : nullptr;
        const Variant* description = e ? e->Find("Description") : nullptr;
        if (!description || description->ValueType() != VT_BSTR) return std::nullopt;
        return Section(description->GetStr().View());
    }
    static bool IsFloat(Entry& var) {
        HostObjectBase* t = TypeOf(var);
        const Variant* c = t ? t->Find("TypeCode") : nullptr;
        return c && c->ToI4() == TYPE_FLOAT;
    }
    // The value of an answer in the type that receives it.
    static Variant Entered(const ScriptAnswer& a, VarType type) {
        Variant v = ValueOfText(a.value).value_or(Variant::Str(BStr::FromUtf8(a.value)));
        try {
            if (type == VT_R4) return Variant::R4(v.ToR4());
            if (type == VT_I4) return Variant::I4(v.ToI4());
            if (type == VT_I2) return Variant::I2(v.ToI2());
            if (type == VT_R8) return Variant::R8(v.ToR8());
        } catch (const ComError&) {
            Throw(E_INVALIDARG, u"ScriptedUser",
                  FromUtf8("line " + std::to_string(a.line) + ": '" + a.value + "' is not a value this prompt takes"));
        }
        return v;
    }

    // The prompt as the user sees it: the section of the language, markers removed, placeholders filled.
    std::string Render(const BStr& prompt, const Variant* ids) const {
        std::u16string text = WithoutMarkers(session_->InLanguage(prompt.View()));
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != u'%' || i + 1 >= text.size()) {
                out += Narrow(std::u16string_view(&text[i], 1));
                continue;
            }
            size_t end = i + 1;
            std::u16string key;
            if (text[end] >= u'0' && text[end] <= u'9') {
                key = text.substr(end, 1);
                end += 1;
            } else if (text[end] == u'{' && text.find(u'}', end) != std::u16string::npos) {
                size_t close = text.find(u'}', end);
                key = text.substr(end + 1, close - end - 1);
                end = close + 1;
            }
            std::optional<std::string> value = key.empty() ? std::nullopt : Placeholder(key, ids);
            if (!value) {
                out += '%';
                continue;
            }
            out += *value;
            i = end - 1;
        }
        return out;
    }
    std::optional<std::string> Placeholder(const std::u16string& key, const Variant* ids) const {
        if (std::all_of(key.begin(), key.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
            const Variant& v = ids ? ids->Deref() : Variant();
            if (v.ValueType() != VarType(VT_ARRAY | VT_I4)) return std::nullopt;
            const auto& idList = v.GetArrayI4();
            size_t n = std::stoul(Narrow(key));
            if (n >= idList.size()) return std::nullopt;
            const auto& entries = session_->HostRef().Entries();
            int32_t id = idList[n];
            if (id < 1 || size_t(id) > entries.size() || entries[size_t(id - 1)].kind != ITEM_VARIABLE) return "?";
            Entry& var = const_cast<Entry&>(entries[size_t(id - 1)]);
            if (std::optional<std::string> text = EntryText(var)) return text;
            return Shown(var, Current(var));
        }
        Variant local;
        if (!locals_ || Failed(locals_->Item(Variant::Str(BStr(key)), &local))) return std::nullopt;
        const Variant& v = local.Deref();
        if (v.ValueType() == VT_DISPATCH || v.ValueType() == VT_UNKNOWN) {
            HostObjectBase* h = HostOf(v.GetObject().get());
            const Variant* text = h ? h->Find("Text") : nullptr;
            return text && text->ValueType() == VT_BSTR ? text->GetStr().Utf8() : std::string();
        }
        return ShowValue(v);
    }

    SentCommand Exchange(int32_t command) {
        SentCommand sent = session_->Device().Send(command);
        std::string line = "Send " + std::to_string(command);
        if (!sent.name.empty()) line += " " + Narrow(sent.name);
        std::string request;
        for (const auto& [name, value] : sent.request) {
            Entry* var = session_->HostRef().FindEntry(name, ITEM_VARIABLE);
            request += (request.empty() ? "" : ", ") + Narrow(name) + "=" + (var ? Shown(*var, value, false) : ShowValue(value));
        }
        if (!request.empty()) line += " (" + request + ")";
        line += " -> " + std::to_string(sent.reply.responseCode);
        std::u16string text = session_->Device().ResponseText(command, sent.reply.responseCode);
        if (!text.empty()) line += " " + Section(text);
        if (sent.reply.deviceStatus) line += ", device status " + std::to_string(sent.reply.deviceStatus);
        for (const auto& [i, b] : sent.reply.bytes) {
            char buf[32];
            std::snprintf(buf, sizeof buf, ", byte %d=0x%02X", i, b);
            line += buf;
        }
        Say(line);
        return sent;
    }
    static void FillStatus(IDDCharArray* status, const SentCommand& sent) {
        if (auto* s = dynamic_cast<DDCharArray*>(HostOf(status)))
            s->Fill({uint8_t(sent.reply.responseCode), uint8_t(sent.reply.deviceStatus), 0});
    }

    MethodSession* session_;
    std::shared_ptr<MethodRunState> run_;
    std::u16string name_;
    bool nested_;
    bool announced_ = false;
    ComPtr<ICollection> locals_;
};

}  // namespace

MethodSession::MethodSession(Host& host, SimulatedDevice& device, ScriptedUser& user, std::string language,
                             std::function<void(const std::string&)> print)
    : host_(host), device_(device), user_(user), language_(LanguageNamed(language).value_or(Language::English)), print_(std::move(print)) {
    host_.ComponentModel()->SetMethodContextSource(
        [this](const BStr& name, IDDMethodContext** out) { return NewContext(name, out); });
}

MethodSession::~MethodSession() { host_.ComponentModel()->SetMethodContextSource({}); }

void MethodSession::Say(const std::string& line) {
    transcript_.push_back(line);
    if (print_) print_(line);
}

HRESULT MethodSession::NewContext(const BStr& name, IDDMethodContext** out) {
    return Guard([&] {
        if (!run_) run_ = std::make_shared<MethodRunState>();
        bool nested = !run_->contexts.empty();
        if (nested) Say("Abort method " + name.Utf8() + ":");
        run_->contexts.emplace_back(name.View());
        ComPtr<DDMethodContext> context = DDMethodContext::Make(this, run_, std::u16string(name.View()), nested);
        Check(context->QueryInterface(IDDMethodContext::kIid, reinterpret_cast<void**>(out)));
    });
}

ComPtr<IDDMethodContext> MethodSession::OpenContext(std::u16string_view method) {
    run_ = std::make_shared<MethodRunState>();
    ComPtr<IDDMethodContext> context;
    Check(NewContext(BStr(method), context.put()));
    return context;
}

void MethodSession::Run(std::u16string_view method, bool inAbort) {
    Entry* entry = host_.FindEntry(method, ITEM_METHOD);
    if (!entry) Throw(E_INVALIDARG, u"MethodSession", u"no method named \"" + std::u16string(method) + u"\"");
    run_ = std::make_shared<MethodRunState>();
    run_->abortAt = abortAt_;
    ComPtr<DDItem> view = DDItem::Make(entry->object);
    IDDItem* obj = nullptr;
    Check(view->QueryInterface(IDDItem::kIid, reinterpret_cast<void**>(&obj)));
    BStr name(method);
    VARIANT_BOOL flag = inAbort ? VARIANT_TRUE : VARIANT_FALSE;
    Say("Method " + name.Utf8() + ":");
    HRESULT hr = host_.Model()->ExecuteMethodBody(host_.Kernel().get(), host_.ComponentModel().get(), &name, &obj, &flag);
    if (obj) obj->Release();
    Check(hr);
    if (run_->contexts.empty()) Say("(the method's body is not built yet)");
    Say(run_->aborted && !inAbort ? "Method ended by abort" : "Method ended");
}

}  // namespace qz::host
