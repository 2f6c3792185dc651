// The frame's interfaces as the component sees them, generated from frame.def.
#pragma once
#include <cstdint>

#include "platform/bstr.h"
#include "platform/collection.h"
#include "platform/unknown.h"
#include "platform/variant.h"

namespace qz::frame {

using qz::BStr;
using qz::GUID;
using qz::HRESULT;
using qz::ICollection;
using qz::IDispatch;
using qz::IUnknown;
using qz::VARIANT_BOOL;
using qz::Variant;

// Forward declarations of every interface.
#define QZ_BEGIN(I, iid) struct I;
// The first pass declares names only, so that a member may use an interface defined further down.
// The other row macros expand to nothing here; a new kind of row needs a definition and an #undef
// in both passes.
#define QZ_PROP(I, N, T)
#define QZ_OBJ(I, N, J)
#define QZ_GET_OBJ(I, N, J)
#define QZ_IPROP(I, N, T)
#define QZ_IOBJ(I, N, J)
#define QZ_LIST(I, J)
#define QZ_LIST_AT(I, J)
#define QZ_METHOD(I, N, P, A)
#define QZ_END(I)
#include "frame/frame.def"
#undef QZ_BEGIN
#undef QZ_PROP
#undef QZ_OBJ
#undef QZ_GET_OBJ
#undef QZ_IPROP
#undef QZ_IOBJ
#undef QZ_LIST
#undef QZ_LIST_AT
#undef QZ_METHOD
#undef QZ_END

// The abstract interfaces. Out-parameters are null (or default) after a failure.
#define QZ_BEGIN(I, iid)                          \
    struct I : IDispatch {                        \
        static constexpr GUID kIid = qz::MakeGuid(iid); \
        static constexpr const char* kName = #I;  \
        using Base = IDispatch;
// Rows become virtual functions in the order of frame.def, so moving or inserting a row shifts the
// slots that already built callers use.
#define QZ_PROP(I, N, T)                        \
    virtual HRESULT get_##N(T* out) = 0;        \
    virtual HRESULT put_##N(const T& value) = 0;
// An object property is set with putref_: N = ItemRef and J = IDDItemRef give
// get_ItemRef(IDDItemRef**) and putref_ItemRef(IDDItemRef*).
#define QZ_OBJ(I, N, J)                         \
    virtual HRESULT get_##N(J** out) = 0;       \
    virtual HRESULT putref_##N(J* value) = 0;
#define QZ_GET_OBJ(I, N, J) virtual HRESULT get_##N(J** out) = 0;
#define QZ_IPROP(I, N, T)                                   \
    virtual HRESULT get_##N(int32_t index, T* out) = 0;     \
    virtual HRESULT put_##N(int32_t index, const T& value) = 0;
// Indexed objects are set with put_, not with putref_ as single ones are.
#define QZ_IOBJ(I, N, J)                                    \
    virtual HRESULT get_##N(int32_t index, J** out) = 0;    \
    virtual HRESULT put_##N(int32_t index, J* value) = 0;
#define QZ_LIST(I, J)                                       \
    virtual HRESULT Add(J* item) = 0;                       \
    virtual HRESULT get_Count(int32_t* out) = 0;            \
    virtual HRESULT get_Item(int32_t index, J** out) = 0;
// Before n inserts before the n-th element, After n after it; both 0 appends.
#define QZ_LIST_AT(I, J)                                                            \
    virtual HRESULT Add(J* item, const int32_t& Before, const int32_t& After) = 0;  \
    virtual HRESULT get_Count(int32_t* out) = 0;                                    \
    virtual HRESULT get_Item(int32_t index, J** out) = 0;
// P is the whole parameter list with its parentheses, so N = Reset and P = () give virtual HRESULT
// Reset() = 0. A is not used in this pass.
#define QZ_METHOD(I, N, P, A) virtual HRESULT N P = 0;
// The protected destructor keeps callers from deleting through an interface pointer; they give up
// an object with Release.
#define QZ_END(I) \
    protected:    \
    ~I() = default; \
    };
#include "frame/frame.def"
#undef QZ_BEGIN
#undef QZ_PROP
#undef QZ_OBJ
#undef QZ_GET_OBJ
#undef QZ_IPROP
#undef QZ_IOBJ
#undef QZ_LIST
#undef QZ_LIST_AT
#undef QZ_METHOD
#undef QZ_END

}  // namespace qz::frame
