// The item catalogue: one table per kind, in registration order, pairing each identifier with its
// builder. The same tables drive registration and dispatch.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "items/builders.h"

namespace qz::component {

// The builder object of each kind, and the type of its builders.
template <ItemKind K>
struct BuilderKind;
#define QZ_KIND(Kind, Value, Name, Interface, Class, Compute, Dispatch, List, Builder, Namespace) \
    template <>                                                                                 \
    struct BuilderKind<Kind> {                                                                  \
        using Object = Builder;                                                                 \
    };
#include "frame/kinds.def"
#undef QZ_KIND
template <ItemKind K>
using BuilderFn = void (*)(typename BuilderKind<K>::Object&);
using MethodBodyFn = void (*)(MethodRun&);

// One kind's identifiers in registration order, with an exact look-up.
struct NameTable {
    std::span<const std::u16string_view> names;
    // Open-addressed hash table of positions (kNoPosition where empty), a power of two long.
    std::span<const uint16_t> slots;
    static constexpr uint16_t kNoPosition = 0xFFFF;
    // Position of the identifier equal to name (exact, case-sensitive), if any.
    std::optional<size_t> Find(std::u16string_view name) const;
};

// The relations, one interleaved sequence with each row's kind.
struct RelationRow {
    std::u16string_view name;
    ItemKind kind;
};

// The identifiers of one kind in registration order (of a relation kind: in their order among
// that kind).
template <ItemKind K>
const NameTable& NamesOf();
// The relations of every kind, in registration order.
std::span<const RelationRow> RelationRows();

// The builder of the item at position p of kind K's identifiers; null where it is not built yet.
template <ItemKind K>
BuilderFn<K> BuilderOf(size_t position);
// The body of the method at position p of the methods; null where it is not built yet.
MethodBodyFn MethodBodyOf(size_t position);

}  // namespace qz::component
