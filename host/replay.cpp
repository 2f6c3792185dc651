// Replaying captured frame calls: one call shape per frame member, made from the interface's own
// signature, so every member of frame.def can be called again with the captured arguments.
#include "host/replay.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "frame/interfaces.h"

namespace qz::host {

namespace {

// Tells the two meanings of a pointer parameter apart: a pointer to a type derived from IUnknown
// is an input object, a pointer to anything else is room for an output value.
template <class T>
constexpr bool kIsInterface = std::is_base_of_v<IUnknown, T>;

// Turns a captured variant into the parameter's own type. A string parameter gets an empty string
// unless the variant holds a string; nothing is converted to text. The two integer branches must
// stand before the arithmetic one, which would also match them and go through a double. A variant
// parameter takes the value as it is.
template <class T>
T FromCaptured(const Variant& v) {
    if constexpr (std::is_same_v<T, BStr>) return v.ValueType() == VT_BSTR ? v.GetStr() : BStr();
    else if constexpr (std::is_same_v<T, int32_t>) return v.ToI4();
    else if constexpr (std::is_same_v<T, int16_t>) return v.ToI2();
    else if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(v.ToR8());
    else return v;
}

// One parameter: an input value, an input object, an output value or an output object.
template <class P>
struct Param {
    using T = std::remove_cvref_t<P>;
    // True when the parameter takes the next captured argument. Output parameters take none, so a
    // step's arguments list the inputs alone.
    static constexpr bool kConsumes = true;
    T value{};
    void Load(const ReplayArg& a, Slots&) { value = FromCaptured<T>(a.value); }
    const T& Get() { return value; }
    void Finish(IUnknown**) {}
};
template <class J>
struct Param<J*> {
    static constexpr bool kConsumes = kIsInterface<J>;
    std::conditional_t<kIsInterface<J>, ComPtr<J>, J> value{};
    // The object stays null when the argument names no slot or its slot is still empty, and the
    // member is then called with null.
    void Load(const ReplayArg& a, Slots& slots) {
        if constexpr (kIsInterface<J>)
            if (a.slot >= 0 && slots[size_t(a.slot)]) slots[size_t(a.slot)]->QueryInterface(J::kIid, value.put_void());
    }
    J* Get() {
        if constexpr (kIsInterface<J>) return value.get();
        else return &value;
    }
    void Finish(IUnknown**) {}
};
template <class J>
struct Param<J**> {
    static constexpr bool kConsumes = false;
    ComPtr<J> value;
    void Load(const ReplayArg&, Slots&) {}
    J** Get() { return value.put(); }
    // Hands the first object answered to the caller, reference included; a further output object
    // stays in its ComPtr and is released with it.
    void Finish(IUnknown** result) {
        if (value && result && !*result) *result = value.detach();
    }
};

template <auto Member>
struct Thunk;
// Matches a member function pointer and takes the interface and parameter types from it, so that
// one Call with a uniform signature fits ReplayFn for each member.
template <class I, class... P, HRESULT (I::*Member)(P...)>
struct Thunk<Member> {
    static HRESULT Call(IUnknown* target, const ReplayArg* args, IUnknown** result, Slots& slots) {
        ComPtr<I> self;
        // Slots hold plain IUnknown pointers, so the interface is asked for on each call. An empty
        // slot, as a failed earlier step leaves in a lenient run, ends here as E_NOINTERFACE.
        if (!target || Failed(target->QueryInterface(I::kIid, self.put_void()))) return E_NOINTERFACE;
        std::tuple<Param<P>...> params;
        size_t next = 0;
        // The comma fold runs left to right, which keeps `next` in step with the parameter order.
        // For a member taking (value, object**), the value loads args[0] and the output loads
        // nothing. The step must hold one argument for each consuming parameter.
        std::apply([&](auto&... p) { ((p.kConsumes ? p.Load(args[next++], slots) : void()), ...); }, params);
        HRESULT hr = std::apply([&](auto&... p) { return (self.get()->*Member)(p.Get()...); }, params);
        std::apply([&](auto&... p) { (p.Finish(result), ...); }, params);
        return hr;
    }
};

// The call shape of one frame member, and for a store how it lands in the object.
struct Shape {
    ReplayFn fn;
    // Empty for reads and for methods that do not count as stores; RunStores makes those through
    // `fn`, and only when a later step needs them.
    std::optional<StoreShape> store;
    bool method = false;
};
using ThunkTable = std::unordered_map<std::string, Shape>;

// Built on first use and then shared. The keys have the form interface.member.verb and must match
// the keys of the captured calls, since Replay looks each one up by its text.
const ThunkTable& Thunks() {
    static const ThunkTable table = [] {
        ThunkTable t;
#define QZ_BEGIN(I, iid)
#define QZ_GET(I, N) t[#I "." #N ".get"] = {&Thunk<&I::get_##N>::Call, {}};
// The verb is both the end of the key and the start of the member's name: for IDDVariable and
// Value, put gives the key "IDDVariable.Value.put" and the member put_Value.
#define QZ_PUT(I, N, verb, into, typed) \
    t[#I "." #N "." #verb] = {&Thunk<&I::verb##_##N>::Call, StoreShape{prop::I::N, StoreShape::Into::into, typed}};
#define QZ_PROP(I, N, T) QZ_GET(I, N) QZ_PUT(I, N, put, Property, kTypedVariant<T>)
#define QZ_GET_OBJ(I, N, J) QZ_GET(I, N)
#define QZ_OBJ(I, N, J) QZ_GET(I, N) QZ_PUT(I, N, putref, Property, false)
#define QZ_IPROP(I, N, T) QZ_GET(I, N) QZ_PUT(I, N, put, Indexed, kTypedVariant<T>)
#define QZ_IOBJ(I, N, J) QZ_GET(I, N) QZ_PUT(I, N, put, Indexed, false)
#define QZ_LIST(I, J)                                         \
    t[#I ".Count.get"] = {&Thunk<&I::get_Count>::Call, {}};   \
    t[#I ".Item.get"] = {&Thunk<&I::get_Item>::Call, {}};     \
    t[#I ".Add.call"] = {&Thunk<&I::Add>::Call, StoreShape{PropertyName::Own(""), StoreShape::Into::List, false}};
#define QZ_LIST_AT(I, J) QZ_LIST(I, J)
// Among an interface's own methods only one named Add is a store, and it is still made through its
// thunk. The closing true marks the shape as a method, which makes RunStores keep the call when
// its target is used later.
#define QZ_METHOD(I, N, P, A)                                                                            \
    t[#I "." #N ".call"] = {&Thunk<&I::N>::Call,                                                         \
                            std::string_view(#N) == "Add"                                                \
                                ? std::optional(StoreShape{PropertyName::Own(""), StoreShape::Into::Method, false}) \
                                : std::nullopt,                                                          \
                            true};
#define QZ_END(I)
#include "frame/frame.def"
#undef QZ_BEGIN
#undef QZ_GET
#undef QZ_PUT
#undef QZ_PROP
#undef QZ_GET_OBJ
#undef QZ_OBJ
#undef QZ_IPROP
#undef QZ_IOBJ
#undef QZ_LIST
#undef QZ_LIST_AT
#undef QZ_METHOD
#undef QZ_END
        // These members are entered by hand. They have no store and are not marked as methods, so
        // RunStores makes them only for the object they answer.
        t["IDDKernel.ResolveVariable.call"] = {&Thunk<&IDDKernel::ResolveVariable>::Call, {}};
        t["IDDKernel.ResolveArray.call"] = {&Thunk<&IDDKernel::ResolveArray>::Call, {}};
        t["IDDKernel.ResolveCollection.call"] = {&Thunk<&IDDKernel::ResolveCollection>::Call, {}};
        t["IDDKernel.ResolveMethod.call"] = {&Thunk<&IDDKernel::ResolveMethod>::Call, {}};
        t["IDDKernel.ResolveElement.call"] = {&Thunk<&IDDKernel::ResolveElement>::Call, {}};
        t["IDDKernel.ResolveMember.call"] = {&Thunk<&IDDKernel::ResolveMember>::Call, {}};
        t["IDDComponentModel.Items.get"] = {&Thunk<&IDDComponentModel::get_Items>::Call, {}};
        t["IDDComponentModel.MessageLog.get"] = {&Thunk<&IDDComponentModel::get_MessageLog>::Call, {}};
        return t;
    }();
    return table;
}

}  // namespace

Replay::Replay(Host& source, const std::vector<CapturedCall>& calls, Host& target) {
    std::unordered_map<HostObjectBase*, int> slotOf;
    // Skips the pair when the source side is no host object, so slot numbers and positions in
    // fixed_ stay equal.
    auto bind = [&](IUnknown* from, IUnknown* to) {
        HostObjectBase* h = HostOf(from);
        if (!h) return;
        slotOf[h] = int(fixed_.size());
        fixed_.push_back(ComPtr<IUnknown>(to));
    };
    bind(source.Kernel()->Unknown(), target.Kernel()->Unknown());
    bind(source.ComponentModel()->Unknown(), target.ComponentModel()->Unknown());
    bind(source.CommandList()->Unknown(), target.CommandList()->Unknown());
    bind(source.RelationList()->Unknown(), target.RelationList()->Unknown());
    const auto& from = source.Entries();
    const auto& to = target.Entries();
    // Entries are paired by position alone, so differing counts are refused before any pairing.
    if (from.size() != to.size()) Throw(E_INVALIDARG, u"Replay", u"the two frames hold different items");
    for (size_t i = 0; i < from.size(); ++i) bind(from[i].object.get(), to[i].object.get());

    // Objects that calls answer are numbered after the fixed ones: with the 4 bound above and 10
    // entries, the first answered object gets slot 14.
    int next = int(fixed_.size());
    auto slot = [&](const ComPtr<IUnknown>& object) {
        if (!object) return -1;
        auto it = slotOf.find(HostOf(object.get()));
        if (it == slotOf.end()) Throw(E_INVALIDARG, u"Replay", u"a call names an object that no earlier call answered");
        return it->second;
    };
    // An object answered again gets a new slot, and later calls refer to that one. They thereby
    // depend on the latest call that answered the object, which the backward pass below relies on.
    auto fresh = [&](const ComPtr<IUnknown>& object) {
        if (!object) return -1;
        slotOf[HostOf(object.get())] = next;
        return next++;
    };
    const ThunkTable& thunks = Thunks();
    for (const CapturedCall& c : calls) {
        ReplayStep step;
        step.kind = c.kind;
        switch (c.kind) {
            case CapturedCall::Kind::Create:
                step.clsid = c.clsid;
                step.result = fresh(c.result);
                break;
            case CapturedCall::Kind::Compute:
                step.target = slot(c.target);
                break;
            case CapturedCall::Kind::Call: {
                auto it = thunks.find(c.key);
                if (it == thunks.end()) Throw(E_INVALIDARG, u"Replay", FromUtf8("no call shape for " + c.key));
                step.fn = it->second.fn;
                step.store = it->second.store;
                step.method = it->second.method;
                step.target = slot(c.target);
                for (const CapturedArg& a : c.args) step.args.push_back(a.isObject ? ReplayArg{{}, slot(a.object)} : ReplayArg{a.value, -1});
                // Comes after the target and arguments are resolved, so a call that answers one of
                // its own inputs still reads that input from the earlier slot.
                step.result = fresh(c.result);
                break;
            }
        }
        steps_.push_back(std::move(step));
    }
    // Adds an empty slot for each answered object, so a copy of fixed_ is a complete starting
    // state for a run.
    fixed_.resize(size_t(next));

    // From the last step back: a creation, a store or a reset is made, and so is a read whose
    // object, or a method whose own object, a later step that is made names.
    std::vector<bool> needed(size_t(next), false);
    // Say step 0 reads an object into slot 14, step 1 reads one into slot 15 and step 2 stores
    // into slot 14. Step 2 is kept and marks 14, step 1 is dropped as nobody needs 15, and step 0
    // is kept and marks its own target.
    for (size_t i = steps_.size(); i-- > 0;) {
        const ReplayStep& step = steps_[i];
        const bool creation = step.kind == CapturedCall::Kind::Create;
        const bool call = step.kind == CapturedCall::Kind::Call && !step.store;
        const bool read = call && step.result >= 0 && needed[size_t(step.result)];
        const bool method = call && step.method && step.target >= 0 && needed[size_t(step.target)];
        if (!creation && !step.store && !read && !method && step.kind != CapturedCall::Kind::Compute) continue;
        storeSteps_.push_back(i);
        creations_ += creation;
        stores_ += step.store.has_value();
        if (step.target >= 0) needed[size_t(step.target)] = true;
        for (const ReplayArg& a : step.args)
            if (a.slot >= 0) needed[size_t(a.slot)] = true;
    }
    // The steps were collected last to first.
    std::reverse(storeSteps_.begin(), storeSteps_.end());
}

void Replay::Make(const ReplayStep& step, bool strict) {
    IUnknown* created = nullptr;
    HRESULT hr = CoCreateInstance(step.clsid, IUnknown::kIid, reinterpret_cast<void**>(&created));
    // The slot takes over the reference before the check, so a raised error leaks nothing.
    slots_[size_t(step.result)] = ComPtr<IUnknown>::Attach(created);
    if (strict) Check(hr);
}

void Replay::Call(const ReplayStep& step, bool strict) {
    IUnknown* answered = nullptr;
    HRESULT hr = step.fn(slots_[size_t(step.target)].get(), step.args.data(), &answered, slots_);
    // Owns the answered object before Check can raise. In a lenient run the slot is overwritten
    // even after a failure, usually with null.
    ComPtr<IUnknown> result = ComPtr<IUnknown>::Attach(answered);
    if (strict) Check(hr);
    if (step.result >= 0) slots_[size_t(step.result)] = std::move(result);
}

void Replay::Reset(const ReplayStep& step) {
    if (HostObjectBase* h = HostOf(slots_[size_t(step.target)].get())) h->ResetForCompute();
}

// Answers whether the target slot held a host object, not whether the store succeeded: the result
// of an Add method is dropped.
bool Replay::Store(const ReplayStep& step) {
    HostObjectBase* h = HostOf(slots_[size_t(step.target)].get());
    if (!h) return false;
    // An object argument whose slot is empty is stored as an empty variant.
    auto value = [&](const ReplayArg& a) {
        if (a.slot < 0) return a.value;
        const ComPtr<IUnknown>& object = slots_[size_t(a.slot)];
        return object ? Variant::Unknown(object) : Variant();
    };
    const StoreShape& shape = *step.store;
    const std::vector<ReplayArg>& a = step.args;
    switch (shape.into) {
        case StoreShape::Into::Property: h->Store(shape.name, value(a[0]), shape.typed); break;
        case StoreShape::Into::Indexed: h->StoreIndexed(shape.name, a[0].value.ToI4(), value(a[1]), shape.typed); break;
        case StoreShape::Into::List:
            // Positions are read only when all three arguments were captured; otherwise both are
            // 0.
            h->Insert(value(a[0]).GetObject(), a.size() > 2 ? a[1].value.ToI4() : 0, a.size() > 2 ? a[2].value.ToI4() : 0);
            break;
        case StoreShape::Into::Method: Call(step, false); break;
    }
    return true;
}

void Replay::Run(bool strict) {
    // Starts from the bound objects with all answered slots empty, so no run sees objects from the
    // one before.
    slots_ = fixed_;
    for (const ReplayStep& step : steps_) {
        switch (step.kind) {
            case CapturedCall::Kind::Create: Make(step, strict); break;
            case CapturedCall::Kind::Compute: Reset(step); break;
            case CapturedCall::Kind::Call: Call(step, strict); break;
        }
    }
    slots_.clear();
}

size_t Replay::RunStores() {
    slots_ = fixed_;
    size_t stored = 0;
    for (size_t i : storeSteps_) {
        const ReplayStep& step = steps_[i];
        if (step.kind == CapturedCall::Kind::Create) Make(step, false);
        else if (step.kind == CapturedCall::Kind::Compute) Reset(step);
        else if (step.store) stored += Store(step);
        else Call(step, false);
    }
    slots_.clear();
    return stored;
}

std::vector<CapturedCall> CaptureComputeAll(Host& host) {
    // This uncaptured pass builds the items first, so the log holds only the calls of computing
    // them again.
    for (Entry& e : host.Entries()) host.Compute(e);
    CallLog::Get().Start();
    try {
        for (Entry& e : host.Entries()) host.Compute(e);
    } catch (...) {
        // Ends the capture before the error goes on, so that later calls are not logged.
        CallLog::Get().Stop();
        throw;
    }
    return CallLog::Get().Stop();
}

// Belongs before the Replay is made for this target, as its constructor pairs the registered
// entries of both hosts.
void PrepareReplayTarget(Host& target) {
    target.RegisterAll();
    for (Entry& e : target.Entries()) e.computed = true;
}

}  // namespace qz::host
