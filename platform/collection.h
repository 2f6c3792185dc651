// A general-purpose collection of variants, optionally keyed by string (keys compare case-insensitively).
#pragma once
#include "platform/object.h"
#include "platform/variant.h"

namespace qz {

struct ICollection : IDispatch {
    static constexpr GUID kIid = MakeGuid("A4C46780-499F-101B-BB78-00AA00383CBB");
    using Base = IDispatch;
    // Appends an item; a key already present raises E_INVALIDARG.
    virtual HRESULT Add(const Variant& item, const BStr& key) = 0;
    // Item by 1-based position or by key; out of range or unknown key raises CTL_E_SUBSCRIPTOUTOFRANGE.
    virtual HRESULT Item(const Variant& index, Variant* out) = 0;
    virtual HRESULT Count(int32_t* out) = 0;
    virtual HRESULT Remove(const Variant& index) = 0;

protected:
    ~ICollection() = default;
};

ComPtr<ICollection> NewCollection();

}  // namespace qz
