// The one owning smart pointer for interface references.
#pragma once
#include <utility>

#include "platform/error.h"
#include "platform/unknown.h"

namespace qz {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference on p.
    explicit ComPtr(T* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& o) : ComPtr(static_cast<T*>(o.get())) {}
    ~ComPtr() { reset(); }
    ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    // Adopts a reference that the caller owned.
    static ComPtr Attach(T* p) { ComPtr r; r.p_ = p; return r; }
    T* detach() { return std::exchange(p_, nullptr); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { if (T* p = std::exchange(p_, nullptr)) p->Release(); }
    // Releases the current reference and gives the address for an out-parameter.
    T** put() { reset(); return &p_; }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    // Gives the address of the held reference for an in-out parameter: the callee may release it
    // and store another.
    T** inout() { return &p_; }

    // Queries for I; throws on failure (no interface or null).
    template <class I>
    ComPtr<I> as() const {
        if (!p_) Throw(CTL_E_OBJECTNOTSET);
        ComPtr<I> r;
        Check(p_->QueryInterface(I::kIid, r.put_void()));
        return r;
    }
    // Queries for I; null on failure.
    template <class I>
    ComPtr<I> try_as() const {
        ComPtr<I> r;
        if (p_) p_->QueryInterface(I::kIid, r.put_void());
        return r;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }

private:
    T* p_ = nullptr;
};

// Reads an object that must be there, through a getter of object (a property get or a look-up,
// with its leading arguments): the getter's failure is raised, and nothing there, or no object to
// ask, raises "object not set".
template <class J, class T, class Get>
ComPtr<J> RequiredObject(T* object, Get&& get) {
    if (!object) Throw(CTL_E_OBJECTNOTSET);
    ComPtr<J> result;
    Check(get(result.put()));
    if (!result) Throw(CTL_E_OBJECTNOTSET);
    return result;
}
template <class T, class C, class J>
ComPtr<J> Required(T* object, HRESULT (C::*get)(J**)) {
    return RequiredObject<J>(object, [&](J** out) { return (static_cast<C*>(object)->*get)(out); });
}
template <class T, class C, class P, class J, class A>
ComPtr<J> Required(T* object, HRESULT (C::*get)(P, J**), A&& arg) {
    return RequiredObject<J>(object, [&](J** out) { return (static_cast<C*>(object)->*get)(std::forward<A>(arg), out); });
}

// The identity of an object: its IUnknown pointer.
template <class T>
IUnknown* Identity(const ComPtr<T>& p) {
    ComPtr<IUnknown> u = p.template try_as<IUnknown>();
    return u.get();
}

}  // namespace qz
