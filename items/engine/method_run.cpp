// The run-time of method bodies.
#include "items/engine/method_run.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "items/engine/lookup.h"
#include "items/engine/texts.h"
#include "platform/collection.h"
#include "platform/runtime.h"

namespace qz::component {

namespace {
// Carries out the frame calls of a running method body against one method context, which Open has
// to obtain first. The body registers its locals by address; each prompting call copies their
// current values into a new table for the context, makes its call and then checks for an abort. An
// abort found there runs the registered abort methods through the body dispatcher and leaves the
// body by throwing MethodAborted. Assignments and value reads go to the context without that
// check.
constexpr std::u16string_view kNothing = u"!Nothing!";
constexpr std::u16string_view kMustBeCollections = u"reference must evaluate to collections";
constexpr std::u16string_view kMustBeVariable = u"reference must evaluate to Variable";
constexpr std::u16string_view kSource = u"MethodRun";  // of the errors the run-time raises

bool Fits16(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }

// An assignment its check refuses: the overflow error, naming the variable and the value
// ("Overflow: varCoil_Number cannot hold -1").
[[noreturn]] void AssignmentOverflow(std::u16string_view variable, double value) {
    // A whole number in all its digits, any other value in the shortest text that reads back as it.
    char number[32];
    // Fixed notation keeps 100000 from being written as 1e+05, and the 1e15 bound keeps the digits
    // well inside the 32 characters. NaN fails the comparison with its own truncation and infinity
    // fails the bound, so both take the other form.
    const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
    const char* end = (whole ? std::to_chars(std::begin(number), std::end(number), value, std::chars_format::fixed)
                             : std::to_chars(std::begin(number), std::end(number), value)).ptr;
    ThrowCannotHold(kSource, variable, std::string_view(number, end));
}

// A 32-bit value assigned through a 16-bit parameter; outside -32768..32767 it is an overflow.
int16_t Narrow16(std::u16string_view variable, int32_t value) {
    // 32767 passes; 32768 raises the error instead of wrapping to -32768.
    if (!Fits16(value)) AssignmentOverflow(variable, value);
    return int16_t(value);
}
}  // namespace

void MethodBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }
void MethodBuilder::Help(std::u16string_view text) { Check(Obj()->put_Help(BStr(text))); }

// The index counts from 0 and is checked before the write. It is unsigned, so a negative argument
// arrives as a huge number and is refused too.
void VarIds::Set(size_t index, int16_t id) {
    if (index >= ids_.size()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE, kSource);
    ids_[index] = id;
}

// obj is kept as the address of the caller's pointer and read again at each use, so that pointer
// must outlive the run; the address itself may be null, which stands for no object. No context
// exists until Open.
MethodRun::MethodRun(IDDKernel* kernel, IDDComponentModel* componentModel, BStr& name, IDDItem** obj, VARIANT_BOOL* inAbort,
                     MethodBodyDispatcher runBody)
    : kernel_(kernel), componentModel_(componentModel), name_(name), obj_(obj), inAbort_(inAbort), runBody_(runBody) {}

IDDCharArray* MethodRun::CharArray(std::u16string_view name, int32_t size) {
    ComPtr<IDDCharArray> array = CreateInstance<IDDCharArray>(clsid::DDCharArray);
    Check(array->put_Size(size));
    // Keeps the array beyond this function: the pointer returned and the one in the locals are
    // raw, so callers do not release them.
    charArrays_.push_back(array);
    locals_.push_back({std::u16string(name), array.get(), {}});
    return array.get();
}
// Each overload stores the variable's address, not its value. The variable must therefore outlive
// every later prompting call, and changes made to it between prompts show in the next table.
void MethodRun::Local(std::u16string_view name, int32_t& value) { locals_.push_back({std::u16string(name), &value, {}}); }
void MethodRun::Local(std::u16string_view name, float& value) { locals_.push_back({std::u16string(name), &value, {}}); }
void MethodRun::Local(std::u16string_view name, double& value) { locals_.push_back({std::u16string(name), &value, {}}); }
void MethodRun::Local(std::u16string_view name, VarIds& value) { locals_.push_back({std::u16string(name), &value, {}}); }

std::vector<IDDCharArray*> MethodRun::TextBuffers(int count, int32_t size) {
    std::vector<IDDCharArray*> buffers;
    // The first name has no suffix and later ones a single digit: a count of 3 gives disp_string,
    // disp_string1 and disp_string2, then slen, slen1 and slen2. The digit is one character
    // computed from i, so count must not exceed 10.
    auto suffix = [](int i) { return i == 0 ? std::u16string() : std::u16string(1, char16_t(u'0' + i)); };
    for (int i = 0; i < count; ++i) buffers.push_back(CharArray(u"disp_string" + suffix(i), size));
    // The locals keep the address of each length, so lengths_ must be a container whose elements
    // stay in place as it grows. The separate loop puts all lengths after all buffers in the
    // table.
    for (int i = 0; i < count; ++i) Local(u"slen" + suffix(i), lengths_.emplace_back(size));
    return buffers;
}

// The lookup mode is just stored here; it takes effect in RunAbortMethods, where Required turns an
// abort entry without a method into an error.
void MethodRun::Open(AbortEntryLookup lookup) {
    lookup_ = lookup;
    Check(componentModel_->MethodContext(obj_ ? *obj_ : nullptr, name_, context_.put()));
    context2_ = context_.as<IDDMethodContext2>();
}

// Calls go through this accessor so that using the run before Open raises an object-not-set error
// instead of following a null pointer.
IDDMethodContext* MethodRun::Context() const {
    if (!context_) Throw(CTL_E_OBJECTNOTSET, kSource);
    return context_.get();
}

void MethodRun::IgnoreStatus() { Check(Context()->SetStatusAction(0xFF, ACTION_IGNORE)); }
void MethodRun::IgnoreResponse() { Check(Context()->SetResponseAction(ACTION_IGNORE)); }
void MethodRun::IgnoreXmtrStatus() { Check(Context()->SetXmtrStatusAction(0xFF, ACTION_IGNORE)); }
void MethodRun::IgnoreXmtrResponse() { Check(Context()->SetXmtrResponseAction(ACTION_IGNORE)); }

void MethodRun::IgnoreAll() {
    IgnoreXmtrStatus();
    IgnoreXmtrResponse();
    IgnoreStatus();
    IgnoreResponse();
}

// Replaces whatever the buffer held. The text stays there after the call, so a prompt can take it
// from the buffer and the locals table shows it too.
void MethodRun::LanguageText(IDDCharArray* buffer, std::u16string_view text) {
    BStr section;
    Check(Context()->GetLanguageText(BStr(text), &section));
    Check(buffer->put_Text(section));
}

void MethodRun::AcknowledgeText(IDDCharArray* buffer, std::u16string_view text, const VarIds* ids) {
    LanguageText(buffer, text);
    Acknowledge(buffer, ids);
}

// The two buffers must be different objects: with one buffer for both, the options would overwrite
// the prompt before either is read.
int32_t MethodRun::SelectText(IDDCharArray* prompt, std::u16string_view text, IDDCharArray* options, std::u16string_view optionsText) {
    LanguageText(prompt, text);
    LanguageText(options, optionsText);
    return SelectFromList(prompt, options);
}

// A zero code shows nothing. Any other code is displayed and still returned, so the caller decides
// whether to go on; if Send finds an abort, the code is never read.
uint8_t MethodRun::SendShowingFailure(CommandNumber command, IDDCharArray* status) {
    Send(command, status);
    const uint8_t code = ReadResponseCode(status);
    if (code != 0) DisplayResponseStatus(command, code);
    return code;
}

void MethodRun::EndUnfinishedWait(IDDCharArray* buffer) {
    AcknowledgeText(buffer, texts::DeviceDidNotFinish);
    AbortUnlessInAbort();
}

// Inside an abort method this does nothing and returns, so code after it, and after
// EndUnfinishedWait, must be able to continue.
void MethodRun::AbortUnlessInAbort() {
    if (!InAbort()) ProcessAbort();
}

// The status display and the delay each check for an abort, so the run may end before the last
// step. During an abort the checks do not throw and this function returns to its caller.
void MethodRun::AbortForResponse(CommandNumber command, uint8_t code, int32_t seconds, IDDCharArray* buffer,
                                 std::u16string_view message) {
    DisplayResponseStatus(command, code);
    LanguageText(buffer, message);
    Delay(seconds, buffer);
    ProcessAbort();
}

// Locals table: a new keyed collection, one entry per local in declaration order, each referring
// to a cell that holds the local's current value (a character array as its object).
void MethodRun::SetLocals() {
    ComPtr<ICollection> table = NewCollection();
    for (Slot& slot : locals_) {
        // The registered pointer type selects the Variant type. The final branch takes character
        // arrays, passed as objects, so their text is not copied into the cell.
        std::visit([&](auto* local) {
            using T = std::remove_pointer_t<decltype(local)>;
            if constexpr (std::is_same_v<T, int32_t>) slot.cell = Variant::I4(*local);
            else if constexpr (std::is_same_v<T, float>) slot.cell = Variant::R4(*local);
            else if constexpr (std::is_same_v<T, double>) slot.cell = Variant::R8(*local);
            else if constexpr (std::is_same_v<T, VarIds>) slot.cell = Variant::ArrayI4(local->Values());
            else slot.cell = Variant::Dispatch(ComPtr<IUnknown>(local));
        }, slot.local);
        // The table refers to the cell inside the slot, not to a copy. EnterLocal relies on this
        // to share one cell with the context, and the slots must not move while the context may
        // still use the table.
        Check(table->Add(Variant::Ref(slot.cell), BStr(slot.name)));
    }
    Check(Context()->SetLocals(table.get()));
}

// A buffer is read at the moment of the call, so it must be filled beforehand and must not be
// null; literal text is used as it stands.
BStr MethodRun::PromptText(const Prompt& prompt) {
    if (auto* buffer = std::get_if<IDDCharArray*>(&prompt)) {
        BStr text;
        Check((*buffer)->get_Text(&text));
        return text;
    }
    return BStr(std::get<std::u16string_view>(prompt));
}

// Finds the id list among the locals by address, so a list with equal values is no match and ids
// must have been registered with Local. Without a match the argument is a 16-bit 0. The result
// lives in a member because the context call receives its address.
Variant& MethodRun::IdsArgument(const VarIds* ids) {
    ids_ = Variant::I2(0);
    if (ids)
        for (Slot& slot : locals_)
            if (auto* local = std::get_if<VarIds*>(&slot.local); local && *local == ids) {
                slot.cell = Variant::ArrayI4(ids->Values());
                ids_ = Variant::Ref(slot.cell);
            }
    return ids_;
}

// While an abort is already running this returns at once, so prompts made by abort methods do not
// start the abort list again. Otherwise the abort methods run to their end before the throw, while
// the interrupted body's own variables still exist.
void MethodRun::AbortCheck() {
    VARIANT_BOOL aborted = VARIANT_FALSE;
    Check(Context()->get_Aborted(&aborted));
    if (aborted == VARIANT_FALSE || InAbort()) return;
    RunAbortMethods();
    throw MethodAborted{};
}

void MethodRun::RunAbortMethods() {
    ComPtr<IDDItemRefList> list = Required(Context(), &IDDMethodContext::get_AbortMethods);
    int32_t count = 0;
    Check(list->get_Count(&count));
    // The list counts from 1, so the last entry is at count itself.
    for (int32_t i = 1; i <= count; ++i) {
        ComPtr<IDDItemRef> entry;
        Check(list->get_Item(i, entry.put()));
        ComPtr<IDDItemCollection> items = Required(componentModel_.get(), &IDDComponentModel::get_Items);
        ComPtr<IDDItem> item;
        Check(items->Find(entry.get(), item.put()));
        ComPtr<IDDMethod> method;
        if (item) Check(item->get_Method(method.put()));
        // The method found here is not what runs: the body is started by name below. The look-up
        // matters just for this check, and in the other mode an entry without a method still
        // reaches the dispatcher.
        if (!method && lookup_ == AbortEntryLookup::Required) Throw(CTL_E_OBJECTNOTSET, kSource);
        BStr name;
        if (!entry) Throw(CTL_E_OBJECTNOTSET);
        Check(entry->get_Name(&name));
        // Tells the abort body that it runs within an abort, the state in which AbortCheck returns
        // early.
        VARIANT_BOOL inAbort = VARIANT_TRUE;
        IDDItem* obj = obj_ ? *obj_ : nullptr;
        runBody_(kernel_.get(), componentModel_.get(), name, obj, inAbort);
    }
    ComPtr<IDDItemRefList> again = Required(Context(), &IDDMethodContext::get_AbortMethods);
    Check(again->get_Count(&count));
    for (int32_t i = 1; i <= count; ++i) {
        ComPtr<IDDItemRef> entry;
        Check(again->get_Item(i, entry.put()));
        ComPtr<IDDMethod> method;
        Check(kernel_->ResolveMethod(entry.get(), method.put()));
    }
}

// The order is shared by the prompting calls: locals first, so the context sees their present
// values; then the text; then the call; the abort check last. The result is dropped, since an
// abort is read from the context and not from it.
void MethodRun::Acknowledge(const Prompt& prompt, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    int32_t result = 0;
    Check(Context()->Acknowledge(text, &IdsArgument(ids), &result));
    AbortCheck();
}

void MethodRun::Delay(int32_t seconds, const Prompt& prompt, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    Check(Context()->Delay(seconds, text, &IdsArgument(ids)));
    AbortCheck();
}

void MethodRun::PutMessage(const Prompt& prompt, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    Check(Context()->PutMessage(text, &IdsArgument(ids)));
    AbortCheck();
}

// The choice is returned just when the abort check lets the run continue, so a caller never acts
// on a selection from an aborted prompt.
int32_t MethodRun::SelectFromList(const Prompt& prompt, const Prompt& options, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    BStr list = PromptText(options);
    int32_t choice = 0;
    Check(Context()->SelectFromList(text, &IdsArgument(ids), list, &choice));
    AbortCheck();
    return choice;
}

void MethodRun::GetDevVarValue(const Prompt& prompt, std::u16string_view variable, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    int32_t result = 0;
    Check(Context()->GetDevVarValue(text, &IdsArgument(ids), BStr(variable), &result));
    AbortCheck();
}

// Lets the context change a local. The value travels through a Variant cell and is copied back at
// the end, because the context never sees the variable's own address.
template <class T>
void MethodRun::EnterLocal(const Prompt& prompt, T& local, const VarIds* ids) {
    SetLocals();
    BStr text = PromptText(prompt);
    Variant* cell = nullptr;
    // Looks for the cell that SetLocals has just filled, matched by type and address, so the table
    // and this call work on the same value.
    for (Slot& slot : locals_)
        if (auto* p = std::get_if<T*>(&slot.local); p && *p == &local) cell = &slot.cell;
    Variant unnamed;
    if constexpr (std::is_same_v<T, float>) unnamed = Variant::R4(local);
    else if constexpr (std::is_same_v<T, double>) unnamed = Variant::R8(local);
    else unnamed = Variant::I4(local);
    // A local that was never registered still works: it gets a temporary cell holding its current
    // value, but it has no entry in the table.
    if (!cell) cell = &unnamed;
    int32_t result = 0;
    Check(Context()->GetLocalVarValue(text, &IdsArgument(ids), cell, &result));
    // Comes before the copy back, so when this throws the local keeps its old value.
    AbortCheck();
    if constexpr (std::is_same_v<T, float>) local = cell->ToR4();
    else if constexpr (std::is_same_v<T, double>) local = cell->ToR8();
    else local = cell->ToI4();
}

void MethodRun::GetLocalVarValue(const Prompt& prompt, float& local, const VarIds* ids) { EnterLocal(prompt, local, ids); }
void MethodRun::GetLocalVarValue(const Prompt& prompt, int32_t& local, const VarIds* ids) { EnterLocal(prompt, local, ids); }
void MethodRun::GetLocalVarValue(const Prompt& prompt, double& local, const VarIds* ids) { EnterLocal(prompt, local, ids); }

void MethodRun::Send(CommandNumber command, IDDCharArray* status) {
    int32_t result = 0;
    Check(Context()->Send(command, status, &result));
    AbortCheck();
}

void MethodRun::SendCommand(CommandNumber command) {
    int32_t result = 0;
    Check(Context()->SendCommand(command, &result));
    AbortCheck();
}

int32_t MethodRun::GetMoreStatus(IDDCharArray* status, IDDCharArray* moreStatus) {
    int32_t result = 0;
    Check(Context()->GetMoreStatus(status, moreStatus, &result));
    AbortCheck();
    return result;
}

// The code widens from an unsigned byte, so 200 stays 200 and does not turn negative.
void MethodRun::DisplayResponseStatus(CommandNumber command, uint8_t code) {
    Check(Context()->DisplayResponseStatus(command, int16_t(code)));
    AbortCheck();
}

void MethodRun::DisplayXmtrStatus(std::u16string_view variable, int32_t value) {
    // Checked before the context is called. Unlike Narrow16, this error does not name the variable
    // or the value.
    if (!Fits16(value)) Throw(CTL_E_OVERFLOW, kSource);
    Check(Context()->DisplayXmtrStatus(BStr(variable), int16_t(value)));
    AbortCheck();
}

// Unlike the value reads further down, this one checks for an abort and can end the run.
int16_t MethodRun::VarId(std::u16string_view variable) {
    int16_t id = 0;
    Check(Context()->VarId(BStr(variable), &id));
    AbortCheck();
    return id;
}

// Once the context reports the abort, the check runs the abort methods and throws, so control does
// not come back here. Within an abort method it does come back.
void MethodRun::ProcessAbort() {
    Check(Context()->ProcessAbort());
    AbortCheck();
}

// The added flag is dropped, as is the removed flag below: a body learns of a failing call but not
// of a method that was left unadded or unremoved.
void MethodRun::AddAbortMethod(std::u16string_view method) {
    VARIANT_BOOL added = VARIANT_FALSE;
    Check(Context()->AddAbortMethod(BStr(method), &added));
}

void MethodRun::RemoveAbortMethod(std::u16string_view method) {
    VARIANT_BOOL removed = VARIANT_FALSE;
    Check(Context()->RemoveAbortMethod(BStr(method), &removed));
}

// The range is tested on the double, before the conversion, because converting a double beyond the
// float range is undefined. 1e39 is refused, and so is NaN, which has to go through AssignNaN.
void MethodRun::AssignFloat(std::u16string_view variable, double value) {
    // Rounded once to 32 bits; a value that is no finite number there ends the run.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) AssignmentOverflow(variable, value);
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->AssignFloat(BStr(variable), float(value), &done));
}

// The narrowing happens before the call, so 40000 raises the overflow naming the variable and
// nothing is assigned.
void MethodRun::AssignInt(std::u16string_view variable, int32_t value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->AssignInt(BStr(variable), Narrow16(variable, value), &done));
}

void MethodRun::IAssign(std::u16string_view variable, int32_t value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->IAssign(BStr(variable), Narrow16(variable, value), &done));
}

// The value is already a float, so no range test is made; NaN and infinity are passed on, where
// AssignFloat refuses them.
void MethodRun::FAssign(std::u16string_view variable, float value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->FAssign(BStr(variable), value, &done));
}

void MethodRun::AssignUnsigned(std::u16string_view variable, double value, uint32_t maximum) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused.
    // Fractions such as 2.5 fail the second test.
    if (!(value >= 0 && value <= double(maximum)) || value != std::floor(value)) AssignmentOverflow(variable, value);
    VARIANT_BOOL done = VARIANT_FALSE;
    // Goes through uint32_t because a double above 2147483647 cannot be converted directly to
    // int32_t. The 32 bits are kept: 4294967295 is passed as -1.
    Check(Context()->IAssign(BStr(variable), int32_t(uint32_t(value)), &done));
}

void MethodRun::AssignVar(std::u16string_view destination, std::u16string_view source) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->AssignVar(BStr(destination), BStr(source), &done));
}

// The NaN comes from the context, not from the C++ library, and is assigned directly, since the
// finite check in AssignFloat would refuse it.
void MethodRun::AssignNaN(std::u16string_view variable) {
    float nan = 0;
    Check(Context()->NaNValue(&nan));
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(Context()->AssignFloat(BStr(variable), nan, &done));
}

int16_t MethodRun::IVarValue(std::u16string_view variable) {
    int16_t value = 0;
    Check(Context()->IVarValue(BStr(variable), &value));
    return value;
}

// Returns 16 bits just as IVarValue does, which is why Reference can use it as a 16-bit index.
int16_t MethodRun::LVarValue(std::u16string_view variable) {
    int16_t value = 0;
    Check(Context()->LVarValue(BStr(variable), &value));
    return value;
}

double MethodRun::FVarValue(std::u16string_view variable) {
    double value = 0;
    Check(Context()->FVarValue(BStr(variable), &value));
    return value;
}

// The index is passed on unchecked; a bad one can show just as a failing result from Element.
uint8_t MethodRun::Byte(IDDCharArray* array, int32_t index) {
    uint8_t value = 0;
    Check(array->Element(index, &value));
    return value;
}

// Resolves array[index].member to the variable's name while the method runs. Where a part is
// missing or of the wrong kind the caller gets the text of kNothing, not an empty string or an
// exception, so it must be ready for that text as a name.
std::u16string MethodRun::Reference(std::u16string_view array, const ElementIndex& index, std::u16string_view member, const ReferenceSite& site) {
    ComPtr<IDDItemRef> arrayRef = NewItemRef(array, ITEM_ARRAY);
    ComPtr<IDDArray> resolved;
    Check(kernel_->ResolveArray(arrayRef.get(), resolved.put()));
    // A missing array, and a missing element below, return without a message; the later failures
    // write one.
    if (!resolved) return std::u16string(kNothing);
    // An index variable is read through the method context here, not through CurrentValue, so this
    // path needs Open.
    const Variant i = index.variable.empty() ? index.constant : Variant::I2(LVarValue(index.variable));
    ComPtr<IDDItem> element;
    Check(kernel_->ResolveElement(resolved.get(), i, element.put()));
    if (!element) return std::u16string(kNothing);
    ComPtr<IDDItemRef> elementRef = Required(element.get(), &IDDItem::get_ItemRef);
    int32_t kind = -1;
    Check(elementRef->get_Kind(&kind));
    // The kind is tested before the Collection view is taken, so an element of another kind ends
    // in a message and not in a failing get.
    if (kind != ITEM_COLLECTION) {
        WriteSourcePositionMessage(componentModel_.get(), site.collection, kMustBeCollections);
        return std::u16string(kNothing);
    }
    ComPtr<IDDCollection> collection = Required(element.get(), &IDDItem::get_Collection);
    ComPtr<IDDItem> found;
    Check(kernel_->ResolveMember(collection.get(), Variant::Str(BStr(member)), found.put()));
    SourcePosition memberSite = site.collection;
    // Messages about the member keep the rest of the collection's position and change just the
    // column, so they point at the member's part of the expression.
    memberSite.column = site.memberColumn;
    if (!found) {
        WriteSourcePositionMessage(componentModel_.get(), memberSite, texts::EvaluatesToNothing);
        return std::u16string(kNothing);
    }
    ComPtr<IDDItemRef> memberRef = Required(found.get(), &IDDItem::get_ItemRef);
    Check(memberRef->get_Kind(&kind));
    if (kind != ITEM_VARIABLE) {
        WriteSourcePositionMessage(componentModel_.get(), memberSite, kMustBeVariable);
        return std::u16string(kNothing);
    }
    BStr name;
    Check(memberRef->get_Name(&name));
    // Copies the characters, because the view refers to a string that is destroyed on return.
    return std::u16string(name.View());
}

}  // namespace qz::component
