// Generic implementation of the frame's objects: a property bag behind every member of frame.def,
// with every call traced and open to fault injection.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frame/model.h"
#include "host/call_log.h"
#include "host/inline_list.h"
#include "host/json_writer.h"
#include "host/object_pool.h"
#include "host/property_names.h"
#include "host/recorder.h"
#include "platform/object.h"

namespace qz::host {

#include "frame/names.inc"

class HostObjectBase;

// Private interface by which the host finds its own implementation behind any interface pointer.
struct IHostObject : IUnknown {
    static constexpr GUID kIid = MakeGuid("5D1C9A77-0B3E-4F6A-9C2D-7E8F9A0B1C2D");
    virtual HostObjectBase* HostSelf() = 0;

protected:
    ~IHostObject() = default;
};

// The host object behind p, or null when p is no host object.
HostObjectBase* HostOf(IUnknown* p);

std::string TraceValue(const Variant& v);
std::string TraceLine(const char* iface, const char* member, const char* verb, const std::string& args);
std::string TraceValue(const BStr& v);
std::string TraceValue(int32_t v);
std::string TraceValue(int16_t v);
std::string TraceValue(IUnknown* v);
template <class J, class = std::enable_if_t<std::is_base_of_v<IUnknown, J>>>
std::string TraceValue(J* v) { return TraceValue(static_cast<IUnknown*>(v)); }

// Joins trace arguments: "a, b".
template <class... A>
std::string TraceArgs(const A&... a) {
    std::string s;
    ((s += (s.empty() ? "" : ", ") + TraceValue(a)), ...);
    return s;
}

class HostObjectBase {
public:
    virtual ~HostObjectBase() = default;
    // Every frame object's memory comes from the pool (released through its virtual destructor,
    // so the size is the whole object's).
    static void* operator new(size_t size) { return PoolAllocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { PoolFree(memory, size); }
    virtual const char* ClassName() const = 0;
    virtual IUnknown* Unknown() = 0;

    // The common entry of every member: counts, traces, captures and may fail the call.
    template <class... A>
    HRESULT Enter(const char* iface, const char* member, const char* verb, const A&... args) {
        if (CallLog::ThreadCapturing()) CallLog::Get().Call(Unknown(), iface, member, verb, args...);
        return recorder_->Enter([&] { return TraceLine(iface, member, verb, TraceArgs(args...)); });
    }
    // Answers an object result of the call recorded at `call`, capturing it.
    template <class J>
    static HRESULT Answer(size_t call, HRESULT hr, J** out) {
        if (call != SIZE_MAX) CallLog::Get().Result(call, *out);
        return hr;
    }

    // Property bag, in the order the properties were first stored.
    const Variant* Find(PropertyName name) const;
    void Store(PropertyName name, Variant value, bool typedVariant = false);
    const std::vector<std::pair<int32_t, Variant>>* FindIndexed(PropertyName name) const;
    const Variant* FindIndexed(PropertyName name, int32_t index) const;
    // Stores under an index, replacing what the index held.
    void StoreIndexed(PropertyName name, int32_t index, Variant value, bool typedVariant = false);
    // An object property read back as its interface (null when unset).
    template <class J>
    ComPtr<J> Object(PropertyName name) const {
        const Variant* v = Find(name);
        return v && (v->ValueType() == VT_UNKNOWN || v->ValueType() == VT_DISPATCH) ? v->GetObject().template try_as<J>() : ComPtr<J>();
    }

    // Elements of a list object.
    std::vector<ComPtr<IUnknown>>& Elements() { return elements_; }
    const std::vector<ComPtr<IUnknown>>& Elements() const { return elements_; }
    void Insert(ComPtr<IUnknown> item, int32_t before, int32_t after);

    // Reads an object property (one that frame.def lists); views override it to answer computed
    // objects.
    virtual HRESULT ReadObject(PropertyName name, const GUID& iid, void** out);

    // Clears what a builder appends to, before the object is computed again.
    virtual void ResetForCompute() {}

    // The object as JSON: class, properties, indexed properties, elements, in the order of their
    // names; written as text, or as a tree made from that text.
    void WriteJson(JsonWriter& w, int depth = 0, bool withClass = true) const;
    nlohmann::json Dump(int depth = 0) const;

protected:
    const Variant* Lookup(PropertyName name) const;

    // Keys are the compile-time property constants, never copied texts.
    struct Prop {
        PropertyName name = PropertyName::Own("");
        Variant value;
        bool typedVariant = false;
    };
    struct IndexedProp {
        PropertyName name = PropertyName::Own("");
        std::vector<std::pair<int32_t, Variant>> values;
        bool typedVariant = false;
        bool ascending = true;  // every index stored so far above the one before it
    };
    // Most objects hold a handful of properties and at most one indexed property: those stay
    // inside the object.
    InlineList<Prop, 4> props_;
    uint64_t keyBits_ = 0;  // one bit per key number modulo 64 stored in props_: a clear bit needs no search
    InlineList<IndexedProp, 1> indexed_;
    std::vector<ComPtr<IUnknown>> elements_;
    // The recorder of the host the object was made for (bound while that host made it).
    Recorder* recorder_ = &Recorder::Get();
};

void WriteVariant(JsonWriter& w, const Variant& v, bool typed, int depth);

// Conversions between the bag's variants and member types.
inline Variant ToBag(const BStr& v) { return Variant::Str(v); }
inline Variant ToBag(int32_t v) { return Variant::I4(v); }
inline Variant ToBag(int16_t v) { return Variant::I2(v); }
inline Variant ToBag(const Variant& v) { return v; }
inline void FromBag(const Variant* v, BStr* out) { *out = v && v->ValueType() == VT_BSTR ? v->GetStr() : BStr(); }
inline void FromBag(const Variant* v, int32_t* out) { *out = v ? v->ToI4() : 0; }
inline void FromBag(const Variant* v, int16_t* out) { *out = v ? v->ToI2() : 0; }
inline void FromBag(const Variant* v, Variant* out) { *out = v ? *v : Variant(); }
template <class T>
constexpr bool kTypedVariant = std::is_same_v<T, Variant>;

// Generated implementations of each frame interface over the bag. Methods (QZ_METHOD) stay pure:
// the concrete class writes them.
#define QZ_BEGIN(I, iid)                                                    \
    template <class Self>                                                   \
    class Impl_##I : public I {                                             \
    protected:                                                              \
        HostObjectBase* B() { return static_cast<Self*>(this); }            \
        static constexpr const char* kIface = #I;                           \
    public:                                                                 \
        using Interface = I;                                                \
        HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
#define QZ_PROP(I, N, T)                                                                      \
    HRESULT get_##N(T* out) override {                                                        \
        if (!out) return E_POINTER;                                                           \
        *out = T();                                                                           \
        if (HRESULT hr = B()->Enter(kIface, #N, "get"); Failed(hr)) return hr;                \
        return Guard([&] { FromBag(B()->Find(prop::I::N), out); });                                   \
    }                                                                                         \
    HRESULT put_##N(const T& value) override {                                                \
        if (HRESULT hr = B()->Enter(kIface, #N, "put", value); Failed(hr)) return hr; \
        B()->Store(prop::I::N, ToBag(value), kTypedVariant<T>);                                       \
        return S_OK;                                                                          \
    }
#define QZ_GET_OBJ(I, N, J)                                                                   \
    HRESULT get_##N(J** out) override {                                                       \
        if (!out) return E_POINTER;                                                           \
        *out = nullptr;                                                                       \
        if (HRESULT hr = B()->Enter(kIface, #N, "get"); Failed(hr)) return hr;                \
        const size_t call = CallLog::ThreadLast();                                            \
        return HostObjectBase::Answer(call, B()->ReadObject(prop::I::N, J::kIid, reinterpret_cast<void**>(out)), out); \
    }
#define QZ_OBJ(I, N, J)                                                                       \
    QZ_GET_OBJ(I, N, J)                                                                       \
    HRESULT putref_##N(J* value) override {                                                   \
        if (HRESULT hr = B()->Enter(kIface, #N, "putref", value); Failed(hr)) return hr; \
        B()->Store(prop::I::N, value ? Variant::Unknown(ComPtr<IUnknown>(value)) : Variant());        \
        return S_OK;                                                                          \
    }
#define QZ_IPROP(I, N, T)                                                                     \
    HRESULT get_##N(int32_t index, T* out) override {                                         \
        if (!out) return E_POINTER;                                                           \
        *out = T();                                                                           \
        if (HRESULT hr = B()->Enter(kIface, #N, "get", index); Failed(hr)) return hr; \
        return Guard([&] { FromBag(B()->FindIndexed(prop::I::N, index), out); });                    \
    }                                                                                         \
    HRESULT put_##N(int32_t index, const T& value) override {                                 \
        if (HRESULT hr = B()->Enter(kIface, #N, "put", index, value); Failed(hr)) return hr; \
        B()->StoreIndexed(prop::I::N, index, ToBag(value), kTypedVariant<T>);                         \
        return S_OK;                                                                          \
    }
#define QZ_IOBJ(I, N, J)                                                                      \
    HRESULT get_##N(int32_t index, J** out) override {                                        \
        if (!out) return E_POINTER;                                                           \
        *out = nullptr;                                                                       \
        if (HRESULT hr = B()->Enter(kIface, #N, "get", index); Failed(hr)) return hr; \
        const size_t call = CallLog::ThreadLast();                                            \
        const Variant* v = B()->FindIndexed(prop::I::N, index);                                       \
        if (v && v->ValueType() == VT_UNKNOWN)                                                \
            return HostObjectBase::Answer(call, v->GetObject()->QueryInterface(J::kIid, reinterpret_cast<void**>(out)), out); \
        return S_OK;                                                                          \
    }                                                                                         \
    HRESULT put_##N(int32_t index, J* value) override {                                       \
        if (HRESULT hr = B()->Enter(kIface, #N, "put", index, value); Failed(hr)) return hr; \
        B()->StoreIndexed(prop::I::N, index, value ? Variant::Unknown(ComPtr<IUnknown>(value)) : Variant()); \
        return S_OK;                                                                          \
    }
#define QZ_LIST_COMMON(I, J)                                                                  \
    HRESULT get_Count(int32_t* out) override {                                                \
        if (!out) return E_POINTER;                                                           \
        *out = 0;                                                                             \
        if (HRESULT hr = B()->Enter(kIface, "Count", "get"); Failed(hr)) return hr;           \
        *out = int32_t(B()->Elements().size());                                               \
        return S_OK;                                                                          \
    }                                                                                         \
    HRESULT get_Item(int32_t index, J** out) override {                                       \
        if (!out) return E_POINTER;                                                           \
        *out = nullptr;                                                                       \
        if (HRESULT hr = B()->Enter(kIface, "Item", "get", index); Failed(hr)) return hr; \
        const size_t call = CallLog::ThreadLast();                                            \
        auto& e = B()->Elements();                                                            \
        if (index < 1 || size_t(index) > e.size())                                            \
            return Guard([] { Throw(CTL_E_SUBSCRIPTOUTOFRANGE, u"" #I); });                   \
        return HostObjectBase::Answer(call, e[size_t(index - 1)]->QueryInterface(J::kIid, reinterpret_cast<void**>(out)), out); \
    }
#define QZ_LIST(I, J)                                                                         \
    QZ_LIST_COMMON(I, J)                                                                      \
    HRESULT Add(J* item) override {                                                           \
        if (HRESULT hr = B()->Enter(kIface, "Add", "call", item); Failed(hr)) return hr; \
        B()->Insert(ComPtr<IUnknown>(item), 0, 0);                                            \
        return S_OK;                                                                          \
    }
#define QZ_LIST_AT(I, J)                                                                      \
    QZ_LIST_COMMON(I, J)                                                                      \
    HRESULT Add(J* item, const int32_t& Before, const int32_t& After) override {              \
        if (HRESULT hr = B()->Enter(kIface, "Add", "call", item, Before, After); Failed(hr)) return hr; \
        B()->Insert(ComPtr<IUnknown>(item), Before, After);                                   \
        return S_OK;                                                                          \
    }
#define QZ_METHOD(I, N, P, A)
#define QZ_END(I) };
#include "frame/frame.def"
#undef QZ_BEGIN
#undef QZ_PROP
#undef QZ_OBJ
#undef QZ_GET_OBJ
#undef QZ_IPROP
#undef QZ_IOBJ
#undef QZ_LIST_COMMON
#undef QZ_LIST
#undef QZ_LIST_AT
#undef QZ_METHOD
#undef QZ_END

namespace detail {
template <class T>
struct InterfaceOf { using type = T; };
}  // namespace detail

// A host class: Self derives from HostObject<Self, Impl_IXxx<Self>>.
template <class Self, class Impl>
class HostObject : public Implements<Self, Impl, IHostObject>, public HostObjectBase {
public:
    const char* ClassName() const override { return Self::kClassName; }
    IUnknown* Unknown() override { return static_cast<typename Impl::Interface*>(this); }
    HostObjectBase* HostSelf() override { return this; }
};

// The object as IUnknown (host classes implement several interfaces).
template <class T>
ComPtr<IUnknown> Unk(const ComPtr<T>& p) {
    return p ? ComPtr<IUnknown>(p->Unknown()) : ComPtr<IUnknown>();
}

}  // namespace qz::host
