// What each item kind is on the frame's side, as types: its item interface, its class id and its
// data-model operation; and a visit that runs one template per kind from a kind's number.
#pragma once
#include "frame/constants.h"
#include "frame/model.h"

namespace qz::frame {

template <ItemKind K>
struct KindTraits;

#define QZ_KIND(Kind, Value, Name, Interface, Class, Compute, Dispatch, List, Builder, Namespace)                 \
    template <>                                                                                                 \
    struct KindTraits<Kind> {                                                                                   \
        using Item = Interface;                                                                                 \
        static constexpr const char* kName = #Name;                                                             \
        static constexpr const GUID& kClass = clsid::Class;                                                     \
        static constexpr auto kCompute = &IDDDataModel::Compute;                                                \
    };
#include "frame/kinds.def"
#undef QZ_KIND

// Runs f.template operator()<K>() for the kind K equal to kind and answers its result.
template <class F>
decltype(auto) VisitKind(ItemKind kind, F&& f) {
    switch (kind) {
#define QZ_KIND(Kind, ...) \
    case Kind:             \
        return f.template operator()<Kind>();
#include "frame/kinds.def"
#undef QZ_KIND
    }
    return f.template operator()<ITEM_VARIABLE>();  // not reached: every kind has its case
}

}  // namespace qz::frame
