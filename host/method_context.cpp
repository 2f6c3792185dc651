// The reference frame's method context: one run per ExecuteMethodBody, prompts shown to a scripted
// user in the chosen language, commands answered by the simulated device, and a transcript.
#include "host/method_context.h"

#include <limits>

#include "host/language.h"
#include "host/prompt_text.h"
#include "host/variable_types.h"
#include "host/value_text.h"
#include "platform/echo.h"

namespace qz::host {

// Runs a method's body against a simulated device and a scripted user, writing what happens to a
// transcript. MethodSession::Run starts a fresh MethodRunState and executes the body; contexts are
// made by NewContext, through the source that the constructor registers. The first context of a
// run is its own, later ones are nested for abort methods, and they share the run's aborted flag
// and abort list. A context's operations pass through Op, then use Ask for prompts, Exchange for
// commands and the host's entries for variables. DDCharArray carries the status bytes back to the
// method.
HRESULT DDCharArray::put_Size(const int32_t& value) {
    if (HRESULT hr = Enter("IDDCharArray", "Size", "put", value); Failed(hr)) return hr;
    return Guard([&] {
        // Tested before the store and the resize, since a negative value cast to size_t would
        // become a huge size.
        if (value < 0) Throw(E_INVALIDARG, u"DDCharArray", u"a size cannot be negative");
        Store("Size", Variant::I4(value));
        // Bytes within the new size keep their values; those added are 0.
        bytes_.resize(size_t(value), 0);
    });
}

HRESULT DDCharArray::put_Text(const BStr& value) {
    if (HRESULT hr = Enter("IDDCharArray", "Text", "put", value); Failed(hr)) return hr;
    Store("Text", Variant::Str(value));
    // The whole text is kept; the byte store grows to hold it.
    std::u16string_view text = value.View();
    // A shorter text does not shrink the store, so the bytes after it stay: after "ABCD", the text
    // "xy" leaves x, y, C, D.
    if (bytes_.size() < text.size()) bytes_.resize(text.size(), 0);
    // One byte for each UTF-16 unit: U+00E9 becomes 0xE9, while U+20AC does not fit and becomes
    // '?'.
    for (size_t i = 0; i < text.size(); ++i) bytes_[i] = text[i] < 0x100 ? uint8_t(text[i]) : uint8_t('?');
    return S_OK;
}

HRESULT DDCharArray::Element(int32_t Index, uint8_t* Value) {
    if (!Value) return E_POINTER;
    *Value = 0;
    if (HRESULT hr = Enter("IDDCharArray", "Element", "call", Index); Failed(hr)) return hr;
    return Guard([&] {
        // Indexes count from 0, so three bytes answer 0 to 2. The sign is tested first, before the
        // cast that would hide it.
        if (Index < 0 || size_t(Index) >= bytes_.size()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE, u"DDCharArray");
        *Value = bytes_[size_t(Index)];
    });
}

// Copies only as many bytes as both sides hold. The array keeps its size, and bytes beyond the
// source keep their values, so the method must size the array before it is filled.
void DDCharArray::Fill(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size() && i < bytes_.size(); ++i) bytes_[i] = bytes[i];
}

namespace {

constexpr const char* kContextIface = "IDDMethodContext";
// The name the component uses for a reference that selected no item, and what the run says of it.
constexpr std::u16string_view kNothing = u"!Nothing!";
const std::string kSelectsNone = "the method reached a variable through a reference that selects none";
// The command that GetMoreStatus sends: it reads the device's additional status.
constexpr int32_t kMoreStatusCommand = 48;

// The object through which a method's body reaches the user, the device and the variables.
// Contexts of one run share run_, so an abort seen by one is seen by the others, while the locals
// table and the announcement belong to each context alone.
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
        // Any nonzero value counts as true. userAborted is left alone, so a method that sets this
        // flag itself is reported as ended through its abort methods, not as aborted by the user.
        run_->aborted = value != VARIANT_FALSE;
        return S_OK;
    }
    HRESULT ReadObject(PropertyName name, const GUID& iid, void** out) override {
        if (name.View() != "AbortMethods") return HostObjectBase::ReadObject(name, iid, out);
        // In an aborted run, a read of the abort list is taken as the sign that the abort methods
        // are about to run. Only the run's own context says so, and only once, however often the
        // list is read.
        if (run_->aborted && !nested_ && !announced_) {
            announced_ = true;
            std::string names;
            for (const auto& e : run_->abortList->Elements()) {
                BStr n;
                int32_t k = 0;
                // An entry that cannot be read as an item reference is left out of the line but
                // stays on the list.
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
    // Removes the first entry of that name only, so a method added twice is still on the list
    // once. The answer is false when no entry has the name.
    HRESULT RemoveAbortMethod(const BStr& Name, VARIANT_BOOL* Result) override {
        return Op(Result, "RemoveAbortMethod", [&] {
            auto& list = run_->abortList->Elements();
            for (auto it = list.begin(); it != list.end(); ++it) {
                BStr n;
                int32_t k = 0;
                if (ReadItemRef(it->get(), n, k) && n == Name) {
                    // The erase invalidates the iterator, so the loop has to be left at once.
                    list.erase(it);
                    return VARIANT_TRUE;
                }
            }
            return VARIANT_FALSE;
        }, Name);
    }
    HRESULT ProcessAbort() override {
        return Op("ProcessAbort", [&] {
            // Counted before the flag is set: when the planned user abort falls on this very call,
            // userAborted is set too and the run ends as the user's abort.
            Interacting();
            run_->aborted = true;
            Say("Abort requested by the method");
        });
    }

    // The result is 0 whatever the user answers. An abort does not stop the body here; the method
    // learns of it by reading Aborted.
    HRESULT Acknowledge(const BStr& Prompt, Variant* Ids, int32_t* Result) override {
        return Op(Result, "Acknowledge", [&] {
            Interacting();
            Ask({.kind = PromptKind::Acknowledge, .shown = "Acknowledge: " + Render(Prompt, Ids)});
            return 0;
        }, Prompt, Deref(Ids));
    }
    HRESULT Delay(int32_t Seconds, const BStr& Prompt, Variant* Ids) override {
        return Op("Delay", [&] {
            Interacting();
            // This operation does no waiting of its own; the seconds go into the shown line and
            // along with the prompt.
            Ask({.kind = PromptKind::Delay, .shown = "Delay " + std::to_string(Seconds) + " s: " + Render(Prompt, Ids), .seconds = Seconds});
        }, Seconds, Prompt, Deref(Ids));
    }
    HRESULT PutMessage(const BStr& Prompt, Variant* Ids) override {
        return Op("PutMessage", [&] {
            Interacting();
            Ask({.kind = PromptKind::Message, .shown = "Message: " + Render(Prompt, Ids)});
        }, Prompt, Deref(Ids));
    }
    HRESULT SelectFromList(const BStr& Prompt, Variant* Ids, const BStr& Options, int32_t* Result) override {
        return Op(Result, "SelectFromList", [&] {
            Interacting();
            // Rendered whole, before the split, and without ids. It has to come before Ask, which
            // drops the locals table that Render uses.
            std::string shown = Render(Options, nullptr);
            std::vector<std::string> options;
            for (size_t start = 0;;) {
                size_t end = shown.find(';', start);
                // At the last option end is npos, and the count is still large enough for substr
                // to take the rest. "On;Off" gives two options, a closing ';' adds an empty one,
                // and an empty text gives a single empty option.
                options.push_back(shown.substr(start, end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            std::string list;
            // The numbers shown are those the method gets back, counted from 0: "On;Off" is listed
            // as "0 On; 1 Off".
            for (size_t i = 0; i < options.size(); ++i) list += (i ? "; " : "") + std::to_string(i) + " " + options[i];
            ScriptAnswer a = Ask({.kind = PromptKind::Select, .shown = "Select: " + Render(Prompt, Ids) + " [" + list + "]",
                                  .options = int32_t(options.size())});
            // A list left without a choice answers -1.
            if (a.kind == ScriptAnswer::Kind::Cancel) return -1;
            // An answer that is neither a choice nor a cancel gives 0, the number of the first
            // option as well; after an abort, the Aborted flag tells the two apart.
            return a.kind == ScriptAnswer::Kind::Choose ? a.choice : 0;
        }, Prompt, Deref(Ids), Options);
    }
    HRESULT GetDevVarValue(const BStr& Prompt, Variant* Ids, const BStr& Name, int32_t* Result) override {
        return Op(Result, "GetDevVarValue", [&] {
            Interacting();
            // Looked up before the prompt is shown, so an unknown name fails without using up one
            // of the user's answers.
            Entry& var = Variable(Name);
            Variant current = Current(var);
            // A float is asked for when either the current value or the variable's own type is
            // one, so a float variable whose value is held in another type is still edited as a
            // float.
            ScriptAnswer a = Ask({.kind = PromptKind::EditValue,
                                  .shown = "Edit " + Name.Utf8() + ": " + Render(Prompt, Ids) + " (now " +
                                           Shown(var, current) + ")",
                                  .valueType = current.ValueType() == VT_R4 || IsFloatVariable(var) ? VT_R4 : VT_EMPTY,
                                  .whole = IsWholeNumberVariable(var)});
            // Any other answer leaves the variable as it was, and the result is 0 in both cases.
            if (a.kind == ScriptAnswer::Kind::Value) {
                session_->HostRef().SetValue(var, a.entered);
                Say("Assign " + Name.Utf8() + " = " + Shown(var, a.entered, false));
            }
            return 0;
        }, Prompt, Deref(Ids), Name);
    }
    HRESULT GetLocalVarValue(const BStr& Prompt, Variant* Ids, Variant* Local, int32_t* Result) override {
        return Op(Result, "GetLocalVarValue", [&] {
            Interacting();
            // Thrown inside Op's guard, so a null local comes back as an error result; the
            // argument list below copes with null through Deref.
            if (!Local) Throw(E_POINTER, u"DDMethodContext", u"no local to enter a value into");
            ScriptAnswer a = Ask({.kind = PromptKind::EditValue,
                                  .shown = "Enter value: " + Render(Prompt, Ids) + " (now " + ShowValue(*Local) + ")",
                                  .valueType = Local->ValueType()});
            // The local is written only when a value was entered; after any other answer it keeps
            // what it held.
            if (a.kind == ScriptAnswer::Kind::Value) *Local = a.entered;
            return 0;
        }, Prompt, Deref(Ids), Deref(Local));
    }

    HRESULT Send(int32_t Command, IDDCharArray* Status, int32_t* Result) override {
        return Op(Result, "Send", [&] {
            Interacting();
            SentCommand sent = Exchange(Command);
            // Filled whether or not the device accepted the command, and the result is 0 either
            // way, so the method has to judge by the response code in Status.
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
            SentCommand sent = Exchange(kMoreStatusCommand);
            FillStatus(Status, sent);
            // A failed read leaves the data bytes as they were and answers the response code; a
            // warning is a read that succeeded (the transcript has shown its code).
            if (!session_->Device().Accepted(kMoreStatusCommand, sent.reply.responseCode)) return sent.reply.responseCode;
            // An argument that is not this host's own array is passed over, and the result is
            // still 0.
            if (auto* more = dynamic_cast<DDCharArray*>(HostOf(MoreStatus))) {
                // Starts from zeros, so positions the reply does not mention overwrite old data
                // with 0 instead of leaving it in the array.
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
            // A code without a text is still shown by its number, so the transcript never loses a
            // response.
            Say("Response of command " + std::to_string(Command) + ": " + std::to_string(Code) + " " +
                (text.empty() ? std::string("(no text for this code)") : Section(text)));
        }, Command, Code);
    }
    HRESULT DisplayXmtrStatus(const BStr& Name, int16_t Value) override {
        return Op("DisplayXmtrStatus", [&] {
            Interacting();
            Entry& var = Variable(Name);
            std::optional<std::u16string> text = EntryText(var, "BitEnumEntry", Variant::I4(Value));
            Say("Status " + Name.Utf8() + ": " + (text ? Section(*text) : std::string("(no text for this bit)")));
        }, Name, Value);
    }
    HRESULT VarId(const BStr& Name, int16_t* Result) override {
        return Op(Result, "VarId", [&] {
            Interacting();
            Entry& var = Variable(Name);
            const auto& entries = session_->HostRef().Entries();
            // The id is the position in the host's whole entry list, counted from 1, with entries
            // of other kinds counted too. The subtraction holds only because Variable returns a
            // reference into that same list, not a copy.
            return int16_t(&var - entries.data() + 1);
        }, Name);
    }

    // The assignments and value reads from here on do not call Interacting, so they do not count
    // towards the planned user abort.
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
        // 300 goes on as an I2 and 40000 as an I4; Assign then passes either through InType.
        return Assign(Result, "IAssign", Name, fits ? Variant::I2(int16_t(Value)) : Variant::I4(Value));
    }
    HRESULT AssignVar(const BStr& Dest, const BStr& Source, VARIANT_BOOL* Result) override {
        return Op(Result, "AssignVar", [&] {
            // The source is read and the target looked up before anything is stored, so an unknown
            // name on either side leaves both variables unchanged.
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
        // Held until the next Ask, which drops it, so a method must set the table again before
        // each prompt that shows locals.
        return Op("SetLocals", [&] { locals_ = ComPtr<ICollection>(Locals); }, Locals);
    }
    // Traced like the other operations but with an empty body: the mask and the action change
    // nothing in how later commands run. The three setters after it behave the same way.
    HRESULT SetStatusAction(uint8_t Mask, int32_t Action) override {
        return Op("SetStatusAction", [] {}, int32_t(Mask), Action);
    }
    HRESULT SetResponseAction(int32_t Action) override { return Op("SetResponseAction", [] {}, Action); }
    HRESULT SetXmtrStatusAction(uint8_t Mask, int32_t Action) override {
        return Op("SetXmtrStatusAction", [] {}, int32_t(Mask), Action);
    }
    HRESULT SetXmtrResponseAction(int32_t Action) override { return Op("SetXmtrResponseAction", [] {}, Action); }

private:
    // Null gives an empty Variant, so optional arguments can be traced without a test at each
    // call.
    static Variant Deref(const Variant* v) { return v ? v->Deref() : Variant(); }

    // One operation without a result: traced, open to fault injection, errors answered as results.
    template <class F, class... A>
    HRESULT Op(const char* member, F&& body, const A&... args) {
        // Comes before the body, so a call that fails here has changed nothing in the run, the
        // device or the transcript.
        if (HRESULT hr = Enter(kContextIface, member, "call", args...); Failed(hr)) return hr;
        return Guard(body);
    }
    // One operation with a result, which is default after a failure.
    template <class R, class F, class... A>
    HRESULT Op(R* result, const char* member, F&& body, const A&... args) {
        // Answered before Enter, so a call without a place for its result is refused before it is
        // traced.
        if (!result) return E_POINTER;
        *result = R();
        if (HRESULT hr = Enter(kContextIface, member, "call", args...); Failed(hr)) return hr;
        // The result is written only once the body has returned; a throw leaves the default set
        // above. The cast lets a body return a plain 0 whatever the result type is.
        return Guard([&] { *result = static_cast<R>(body()); });
    }
    HRESULT Assign(VARIANT_BOOL* result, const char* member, const BStr& name, const Variant& value) {
        return Op(result, member, [&] {
            Entry& var = Variable(name);
            // Converted first, so that the value stored and the value shown in the transcript are
            // the same one.
            const Variant stored = InType(var, value);
            session_->HostRef().SetValue(var, stored);
            Say("Assign " + name.Utf8() + " = " + Shown(var, stored, false));
            return VARIANT_TRUE;
        }, name, value);
    }

    // Lines of a nested context are indented by two spaces, which sets an abort method's steps
    // apart from those of the run's own method.
    void Say(const std::string& line) { session_->Say((nested_ ? "  " : "") + line); }
    // Counts an interacting call of the run's own body; the user may abort during it.
    void Interacting() {
        // The nested test comes first, so calls of abort methods are not even counted. With
        // abortAt 3 the call that brings the count to 3 sets the flags, and the call itself still
        // goes on to its end.
        if (nested_ || ++run_->interactions != run_->abortAt) return;
        run_->aborted = run_->userAborted = true;
        Say("(the user aborts during the next call)");
    }
    std::string Section(std::u16string_view text) const { return Text().Section(text); }

    // Shows a prompt and takes the user's answer; an abort marks the run aborted.
    // The locals table serves this prompt only: its entries refer to the body's locals.
    ScriptAnswer Ask(const PromptShown& prompt) {
        // The prompt's text was rendered by the caller before this point, while the table was
        // still set; the session gets its look at the table before it is dropped on the next line.
        session_->LookAtLocals(locals_.get());
        locals_ = nullptr;
        Say(prompt.shown);
        ScriptAnswer a = session_->User().Next(prompt);
        Say("  > " + CutShort(a.text));
        // Only marks the run: the answer is still returned and the body goes on until it looks at
        // the flag.
        if (a.kind == ScriptAnswer::Kind::Abort) run_->aborted = run_->userAborted = true;
        return a;
    }

    // A variable of the device description; any other name is an error, so that nothing is staged
    // for, or sent from, a variable that does not exist. "!Nothing!" is the component's name for a
    // reference that selected none: the error says why, as far as the frame saw it.
    Entry& Variable(const BStr& name) {
        Entry* e = session_->HostRef().FindEntry(name.View(), ITEM_VARIABLE);
        if (!e && name.View() == kNothing) {
            // The kernel's last failed lookup is added when there is one; otherwise the error
            // gives the plain sentence alone.
            const std::string& why = session_->HostRef().Kernel()->LastNotFound();
            Throw(E_INVALIDARG, u"DDMethodContext", FromUtf8(kSelectsNone + (why.empty() ? "" : ": " + why)));
        }
        if (!e) Throw(E_INVALIDARG, u"DDMethodContext", u"no variable named \"" + std::u16string(name.View()) + u"\"");
        // Done for every lookup that succeeds, so callers can read the entry's value without
        // thinking of computed ones.
        session_->HostRef().EnsureComputed(*e);
        return *e;
    }
    Variant Current(Entry& var) const { return CurrentValue(session_->HostRef(), var); }
    // The prompt as the user sees it, its placeholders filled from the ids and this prompt's locals.
    std::string Render(const BStr& prompt, const Variant* ids) const { return Text().Render(prompt.View(), ids, locals_.get()); }
    PromptText Text() const { return session_->Text(); }

    SentCommand Exchange(int32_t command) {
        // The operations that send a command come through here, so each exchange leaves its line
        // in the transcript, a refused one included.
        SentCommand sent = session_->Device().Send(command);
        Say(Text().SentLine(sent, session_->Device()));
        return sent;
    }
    static void FillStatus(IDDCharArray* status, const SentCommand& sent) {
        // Three bytes: the response code, the device status and 0. Fill cuts them to the array's
        // size, so a smaller array gets only the first ones.
        if (auto* s = dynamic_cast<DDCharArray*>(HostOf(status)))
            s->Fill({uint8_t(sent.reply.responseCode), uint8_t(sent.reply.deviceStatus), 0});
    }

    // Not owned; the session has to outlive the contexts it makes.
    MethodSession* session_;
    // Shared with the session, so a context that a caller still holds keeps its own run's state
    // after the session has started another run.
    std::shared_ptr<MethodRunState> run_;
    std::u16string name_;
    // True for a context opened when its run already had one.
    bool nested_;
    bool announced_ = false;
    ComPtr<ICollection> locals_;
};

}  // namespace

MethodSession::MethodSession(Host& host, SimulatedDevice& device, ScriptedUser& user, std::string language,
                             std::function<void(const std::string&)> print)
    : host_(host), device_(device), user_(user), language_(LanguageNamed(language).value_or(Language::English)), print_(std::move(print)) {
    // The source captures this session's address, so the destructor has to remove it before that
    // address goes stale.
    host_.ComponentModel()->SetMethodContextSource(
        [this](const BStr& name, IDDMethodContext** out) { return NewContext(name, out); });
}

// The host can outlive the session; without this it would keep calling into a destroyed object.
MethodSession::~MethodSession() { host_.ComponentModel()->SetMethodContextSource({}); }

void MethodSession::Say(const std::string& text) {
    // Whatever a line shows reaches the terminal with its control characters escaped.
    std::string line = PrintableLines(text);
    // Stored before it is printed, so the transcript is complete even without a print function.
    transcript_.push_back(line);
    if (print_) print_(line);
}

HRESULT MethodSession::NewContext(const BStr& name, IDDMethodContext** out) {
    return Guard([&] {
        // Without a run so far, the first context asked for starts one.
        if (!run_) run_ = std::make_shared<MethodRunState>();
        // Read before this context's name is added; afterwards the list would never be empty and
        // the run's own method would count as nested.
        bool nested = !run_->contexts.empty();
        if (nested) Say("Abort method " + name.Utf8() + ":");
        run_->contexts.emplace_back(name.View());
        ComPtr<DDMethodContext> context = DDMethodContext::Make(this, run_, std::u16string(name.View()), nested);
        // Asks for the interface, so the caller gets a reference of its own that remains when the
        // local pointer is released.
        Check(context->QueryInterface(IDDMethodContext::kIid, reinterpret_cast<void**>(out)));
    });
}

ComPtr<IDDMethodContext> MethodSession::OpenContext(std::u16string_view method) {
    // A fresh state has no contexts, so the one opened here is the run's own and not a nested one.
    // Only Run copies the planned abort into the state.
    run_ = std::make_shared<MethodRunState>();
    ComPtr<IDDMethodContext> context;
    Check(NewContext(BStr(method), context.put()));
    return context;
}

RunEnd MethodSession::Run(std::u16string_view method, bool inAbort) {
    // Looked up before the state is replaced, so an unknown name throws with the last run's state
    // intact.
    Entry* entry = host_.FindEntry(method, ITEM_METHOD);
    if (!entry) Throw(E_INVALIDARG, u"MethodSession", u"no method named \"" + std::u16string(method) + u"\"");
    run_ = std::make_shared<MethodRunState>();
    run_->abortAt = abortAt_;
    ComPtr<DDItem> view = DDItem::Make(entry->object);
    ComPtr<IDDItem> obj = view.as<IDDItem>();
    // The name, the object and the flag are passed by address, so they are locals that live until
    // the body has returned.
    BStr name(method);
    VARIANT_BOOL flag = inAbort ? VARIANT_TRUE : VARIANT_FALSE;
    Say("Method " + name.Utf8() + ":");
    // Has to be a named local: a temporary would be destroyed before the body runs.
    RecorderBinding bound(host_.CallRecorder());
    HRESULT hr = host_.Model()->ExecuteMethodBody(host_.Kernel().get(), host_.ComponentModel().get(), &name, obj.inout(), &flag);
    try {
        // A failure is noted in the transcript and then thrown on, so the caller still gets the
        // error and no RunEnd.
        Check(hr);
    } catch (const ComError&) {
        Say("Method ended with an error");
        throw;
    }
    // NewContext adds a name for each context, so an empty list means that the body never asked
    // for one.
    if (run_->contexts.empty()) Say("(the method's body is not built yet)");
    // The last line tells a user's abort from a method that ends itself through its abort methods.
    if (!run_->aborted || inAbort) {
        // A run started as an abort method ends here even with the aborted flag set, since the
        // flag does not decide how such a run is reported.
        Say("Method ended");
        return RunEnd::Ended;
    }
    // Set by an Abort answer or by the planned abort in Interacting. It is tested first, so a run
    // that both the user and the method aborted counts as the user's.
    if (run_->userAborted) {
        Say("Method aborted by the user");
        return RunEnd::AbortedByUser;
    }
    Say("Method ended through its abort methods");
    return RunEnd::EndedThroughAbortMethods;
}

}  // namespace qz::host
