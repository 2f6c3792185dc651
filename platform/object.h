// Implementation base for objects: reference count, QueryInterface from the list of interfaces,
// and the live-object ledger.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/com_ptr.h"
#include "platform/unknown.h"

namespace qz {

// Live objects of one class, across the process; each class registers its counter once.
struct LedgerEntry {
    const char* className;
    std::atomic<long> live{0};
    LedgerEntry* next = nullptr;
};
LedgerEntry& LedgerRegister(const char* className);
// Live objects of every class.
long LedgerTotal();

namespace detail {
template <class I, class = void>
struct HasBase : std::false_type {};
template <class I>
struct HasBase<I, std::void_t<typename I::Base>> : std::true_type {};

// Finds iid in I or its declared bases.
template <class I, class Self>
void* FindInterface(Self* self, const GUID& iid) {
    if (iid == I::kIid) return static_cast<I*>(self);
    if constexpr (HasBase<I>::value) {
        using B = typename I::Base;
        if (iid == B::kIid) return static_cast<B*>(static_cast<I*>(self));
        if constexpr (HasBase<B>::value) return FindInterface<B>(static_cast<I*>(self), iid);
    }
    return nullptr;
}
}  // namespace detail

// Self derives from Implements<Self, I1, I2, ...>; the first interface serves as IUnknown.
// The count starts at 1 (Make adopts it) and stays positive while the object is destroyed.
template <class Self, class First, class... Rest>
class Implements : public First, public Rest... {
public:
    HRESULT QueryInterface(const GUID& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        void* p = nullptr;
        if (iid == IUnknown::kIid) p = static_cast<IUnknown*>(static_cast<First*>(this));
        if (!p) p = detail::FindInterface<First>(static_cast<First*>(this), iid);
        ((p ? void() : void(p = detail::FindInterface<Rest>(static_cast<Rest*>(this), iid))), ...);
        if (!p) p = static_cast<Self*>(this)->QueryExtra(iid);
        if (!p) return E_NOINTERFACE;
        AddRef();
        *out = p;
        return S_OK;
    }
    uint32_t AddRef() override { return ++count_; }
    uint32_t Release() override {
        uint32_t n = --count_;
        if (n == 0) {
            count_ = 1;  // stays positive during destruction
            delete static_cast<Self*>(this);
        }
        return n;
    }

    // Creates an object and returns the owning pointer to its first interface.
    template <class... Args>
    static ComPtr<Self> Make(Args&&... args) {
        return ComPtr<Self>::Attach(new Self(std::forward<Args>(args)...));
    }

protected:
    Implements() { Ledger().live.fetch_add(1, std::memory_order_relaxed); }
    virtual ~Implements() { Ledger().live.fetch_sub(1, std::memory_order_relaxed); }
    // Further interfaces a class answers beyond its list (none by default).
    void* QueryExtra(const GUID&) { return nullptr; }

private:
    static LedgerEntry& Ledger() {
        static LedgerEntry& entry = LedgerRegister(Self::kClassName);
        return entry;
    }
    std::atomic<uint32_t> count_{1};
};

}  // namespace qz
