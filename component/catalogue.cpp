// The catalogue tables, built at compile time from the identifier lists.
// Builders live in the item folders; one not written yet links as null.
#define QZ_BUILDER_LINKAGE __attribute__((weak, visibility("hidden")))
#include "component/catalogue.h"

#include <algorithm>
#include <array>

namespace qz::component {

namespace {

template <size_t N>
constexpr std::array<uint16_t, N> SortedOrder(const std::array<std::u16string_view, N>& names) {
    std::array<uint16_t, N> order{};
    for (size_t i = 0; i < N; ++i) order[i] = uint16_t(i);
    std::sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) { return names[a] < names[b]; });
    for (size_t i = 1; i < N; ++i)
        if (names[order[i - 1]] == names[order[i]]) throw "duplicate identifier";
    return order;
}

#define QZ_ITEM(n) u"" #n,
#define QZ_TWIN(n, plain) QZ_ITEM(n)
constexpr std::array kVariableNames = std::to_array<std::u16string_view>({
#include "items/catalogue/variables.inc"
});
#undef QZ_TWIN
constexpr std::array kCommandNames = std::to_array<std::u16string_view>({
#include "items/catalogue/commands.inc"
});
constexpr std::array kMenuNames = std::to_array<std::u16string_view>({
#include "items/catalogue/menus.inc"
});
constexpr std::array kEditDisplayNames = std::to_array<std::u16string_view>({
#include "items/catalogue/edit_displays.inc"
});
constexpr std::array kMethodNames = std::to_array<std::u16string_view>({
#include "items/catalogue/methods.inc"
});
constexpr std::array kArrayNames = std::to_array<std::u16string_view>({
#include "items/catalogue/arrays.inc"
});
constexpr std::array kCollectionNames = std::to_array<std::u16string_view>({
#include "items/catalogue/collections.inc"
});
#undef QZ_ITEM

#define QZ_RELATION(n, kind) RelationRow{u"" #n, kind},
constexpr std::array kRelationRows = std::to_array<RelationRow>({
#include "items/catalogue/relations.inc"
});
#undef QZ_RELATION

template <ItemKind Kind>
constexpr size_t CountOf() {
    size_t n = 0;
    for (const auto& r : kRelationRows) n += r.kind == Kind;
    return n;
}
template <ItemKind Kind>
constexpr auto RelationNamesOf() {
    std::array<std::u16string_view, CountOf<Kind>()> names{};
    size_t i = 0;
    for (const auto& r : kRelationRows)
        if (r.kind == Kind) names[i++] = r.name;
    return names;
}
static_assert(CountOf<ITEM_REFRESH_RELATION>() + CountOf<ITEM_UNIT_RELATION>() + CountOf<ITEM_WRITE_AS_ONE_RELATION>() ==
                  kRelationRows.size(),
              "every relation row has a relation kind");
constexpr auto kRefreshNames = RelationNamesOf<ITEM_REFRESH_RELATION>();
constexpr auto kUnitNames = RelationNamesOf<ITEM_UNIT_RELATION>();
constexpr auto kWriteAsOneNames = RelationNamesOf<ITEM_WRITE_AS_ONE_RELATION>();

#define QZ_ORDER(table) constexpr auto table##Order = SortedOrder(table);
QZ_ORDER(kVariableNames)
QZ_ORDER(kCommandNames)
QZ_ORDER(kMenuNames)
QZ_ORDER(kEditDisplayNames)
QZ_ORDER(kMethodNames)
QZ_ORDER(kArrayNames)
QZ_ORDER(kCollectionNames)
QZ_ORDER(kRefreshNames)
QZ_ORDER(kUnitNames)
QZ_ORDER(kWriteAsOneNames)
#undef QZ_ORDER

#define QZ_TABLE(fn, table) \
    const NameTable& fn() { static constexpr NameTable t{table, table##Order}; return t; }
}  // namespace

QZ_TABLE(VariableNames, kVariableNames)
QZ_TABLE(CommandNames, kCommandNames)
QZ_TABLE(MenuNames, kMenuNames)
QZ_TABLE(EditDisplayNames, kEditDisplayNames)
QZ_TABLE(MethodNames, kMethodNames)
QZ_TABLE(ArrayNames, kArrayNames)
QZ_TABLE(CollectionNames, kCollectionNames)
namespace {
QZ_TABLE(RefreshNames, kRefreshNames)
QZ_TABLE(UnitNames, kUnitNames)
QZ_TABLE(WriteAsOneNames, kWriteAsOneNames)
}  // namespace
#undef QZ_TABLE

std::span<const RelationRow> RelationRows() { return kRelationRows; }

const NameTable& RelationNames(ItemKind kind) {
    return kind == ITEM_REFRESH_RELATION ? RefreshNames() : kind == ITEM_UNIT_RELATION ? UnitNames() : WriteAsOneNames();
}

std::optional<size_t> NameTable::Find(std::u16string_view name) const {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [&](uint16_t pos, std::u16string_view n) { return names[pos] < n; });
    if (it == sorted.end() || names[*it] != name) return std::nullopt;
    return *it;
}

namespace {
#define QZ_ITEM(n) &vars::n,
#define QZ_TWIN(n, plain) &vars::plain,
const VarBuilderFn kVariableBuilders[] = {
#include "items/catalogue/variables.inc"
};
#undef QZ_TWIN
#undef QZ_ITEM
#define QZ_ITEM(n) &cmds::n,
const CmdBuilderFn kCommandBuilders[] = {
#include "items/catalogue/commands.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &menus::n,
const MenuBuilderFn kMenuBuilders[] = {
#include "items/catalogue/menus.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &edit_displays::n,
const EditDisplayBuilderFn kEditDisplayBuilders[] = {
#include "items/catalogue/edit_displays.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) static_cast<MethodBuilderFn>(&methods::n),
const MethodBuilderFn kMethodBuilders[] = {
#include "items/catalogue/methods.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) static_cast<MethodBodyFn>(&methods::n),
const MethodBodyFn kMethodBodies[] = {
#include "items/catalogue/methods.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &arrays::n,
const ArrayBuilderFn kArrayBuilders[] = {
#include "items/catalogue/arrays.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &collections::n,
const CollectionBuilderFn kCollectionBuilders[] = {
#include "items/catalogue/collections.inc"
};
#undef QZ_ITEM

// Relation builders of each kind in their order among that kind; rows of other kinds are skipped.
template <ItemKind Kind>
struct Pick {
    template <class F>
    static constexpr void Add(std::array<void (*)(RelationBuilder<Kind>&), CountOf<Kind>()>& out, size_t& i, F f) {
        if constexpr (std::is_same_v<F, void (*)(RelationBuilder<Kind>&)>) out[i++] = f;
    }
};
template <ItemKind Kind>
std::array<void (*)(RelationBuilder<Kind>&), CountOf<Kind>()> RelationBuilders() {
    std::array<void (*)(RelationBuilder<Kind>&), CountOf<Kind>()> out{};
    size_t i = 0;
#define QZ_RELATION(n, kind) Pick<Kind>::Add(out, i, &relations::n);
#include "items/catalogue/relations.inc"
#undef QZ_RELATION
    return out;
}
const auto kRefreshBuilders = RelationBuilders<ITEM_REFRESH_RELATION>();
const auto kUnitBuilders = RelationBuilders<ITEM_UNIT_RELATION>();
const auto kWriteAsOneBuilders = RelationBuilders<ITEM_WRITE_AS_ONE_RELATION>();

static_assert(std::size(kVariableNames) == 779 && std::size(kCommandNames) == 135 && std::size(kMenuNames) == 127 &&
              std::size(kEditDisplayNames) == 3 && std::size(kMethodNames) == 60 && std::size(kArrayNames) == 24 &&
              std::size(kCollectionNames) == 53 && std::size(kRelationRows) == 38);
}  // namespace

VarBuilderFn VariableBuilder(size_t p) { return p < std::size(kVariableBuilders) ? kVariableBuilders[p] : nullptr; }
CmdBuilderFn CommandBuilder(size_t p) { return p < std::size(kCommandBuilders) ? kCommandBuilders[p] : nullptr; }
MenuBuilderFn MenuBuilderAt(size_t p) { return p < std::size(kMenuBuilders) ? kMenuBuilders[p] : nullptr; }
EditDisplayBuilderFn EditDisplayBuilderAt(size_t p) { return p < std::size(kEditDisplayBuilders) ? kEditDisplayBuilders[p] : nullptr; }
MethodBuilderFn MethodBuilderAt(size_t p) { return p < std::size(kMethodBuilders) ? kMethodBuilders[p] : nullptr; }
MethodBodyFn MethodBody(size_t p) { return p < std::size(kMethodBodies) ? kMethodBodies[p] : nullptr; }
ArrayBuilderFn ArrayBuilderAt(size_t p) { return p < std::size(kArrayBuilders) ? kArrayBuilders[p] : nullptr; }
CollectionBuilderFn CollectionBuilderAt(size_t p) { return p < std::size(kCollectionBuilders) ? kCollectionBuilders[p] : nullptr; }
RefreshBuilderFn RefreshBuilderAt(size_t p) { return p < kRefreshBuilders.size() ? kRefreshBuilders[p] : nullptr; }
UnitBuilderFn UnitBuilderAt(size_t p) { return p < kUnitBuilders.size() ? kUnitBuilders[p] : nullptr; }
WriteAsOneBuilderFn WriteAsOneBuilderAt(size_t p) { return p < kWriteAsOneBuilders.size() ? kWriteAsOneBuilders[p] : nullptr; }

}  // namespace qz::component
