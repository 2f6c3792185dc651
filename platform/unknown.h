// The base interfaces: reference counting, interface queries and a minimal dispatch interface.
#pragma once
#include <cstdint>

#include "platform/guid.h"
#include "platform/hresult.h"

namespace qz {

// Every interface names its identifier as `kIid`.
struct IUnknown {
    static constexpr GUID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");
    // On failure *out is null.
    virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Late-bound access is not used here; the interface exists so objects can answer it.
struct IDispatch : IUnknown {
    static constexpr GUID kIid = MakeGuid("00020400-0000-0000-C000-000000000046");
    virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;

protected:
    ~IDispatch() = default;
};

// Creates objects of one class.
struct IClassFactory : IUnknown {
    static constexpr GUID kIid = MakeGuid("00000001-0000-0000-C000-000000000046");
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) = 0;
    virtual HRESULT LockServer(int32_t lock) = 0;

protected:
    ~IClassFactory() = default;
};

using VARIANT_BOOL = int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

}  // namespace qz
