// The item catalogue: one table per kind, in registration order, pairing each identifier with its
// builder. The same tables drive registration and dispatch.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "items/builders.h"

namespace qz::component {

using VarBuilderFn = void (*)(VarBuilder&);
using CmdBuilderFn = void (*)(CmdBuilder&);
using MenuBuilderFn = void (*)(MenuBuilder&);
using EditDisplayBuilderFn = void (*)(EditDisplayBuilder&);
using MethodBuilderFn = void (*)(MethodBuilder&);
using MethodBodyFn = void (*)(MethodRun&);
using ArrayBuilderFn = void (*)(ArrayBuilder&);
using CollectionBuilderFn = void (*)(CollectionBuilder&);
using RefreshBuilderFn = void (*)(RefreshBuilder&);
using UnitBuilderFn = void (*)(UnitBuilder&);
using WriteAsOneBuilderFn = void (*)(WriteAsOneBuilder&);

// One kind's identifiers in registration order, with an exact look-up.
struct NameTable {
    std::span<const std::u16string_view> names;
    std::span<const uint16_t> sorted;  // positions ordered by name
    // Position of the identifier equal to name (exact, case-sensitive), if any.
    std::optional<size_t> Find(std::u16string_view name) const;
};

// The relations, one interleaved sequence with each row's kind.
struct RelationRow {
    std::u16string_view name;
    ItemKind kind;
};

const NameTable& VariableNames();
const NameTable& CommandNames();
const NameTable& MenuNames();
const NameTable& EditDisplayNames();
const NameTable& MethodNames();
const NameTable& ArrayNames();
const NameTable& CollectionNames();
std::span<const RelationRow> RelationRows();
// The relations of one kind, in their order among that kind.
const NameTable& RelationNames(ItemKind kind);

// Builders by position in their table; null where the item's builder is not built yet.
VarBuilderFn VariableBuilder(size_t position);
CmdBuilderFn CommandBuilder(size_t position);
MenuBuilderFn MenuBuilderAt(size_t position);
EditDisplayBuilderFn EditDisplayBuilderAt(size_t position);
MethodBuilderFn MethodBuilderAt(size_t position);
MethodBodyFn MethodBody(size_t position);
ArrayBuilderFn ArrayBuilderAt(size_t position);
CollectionBuilderFn CollectionBuilderAt(size_t position);
RefreshBuilderFn RefreshBuilderAt(size_t position);
UnitBuilderFn UnitBuilderAt(size_t position);
WriteAsOneBuilderFn WriteAsOneBuilderAt(size_t position);

}  // namespace qz::component
