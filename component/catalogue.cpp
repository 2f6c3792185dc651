// The catalogue tables, built at compile time from the identifier lists.
// Builders live in the item folders; one not written yet links as null.
#define QZ_BUILDER_LINKAGE __attribute__((weak, visibility("hidden")))
#include "component/catalogue.h"

#include <array>

namespace qz::component {

namespace {

// Each kind's identifiers and builders, as arrays named after the kind (kNames_ITEM_VARIABLE, ...).
#define QZ_ITEM(n) u"" #n,
// A twin enters the name table under its own identifier. The plain one is ignored here and matters
// in the builder table, where the twin takes that identifier's builder.
#define QZ_TWIN(n, plain) QZ_ITEM(n)
// A name's index here is its position, which also indexes the builder array of the kind. Both
// arrays include the same list, so they stay aligned as long as each entry expands to one element
// in each.
constexpr std::array kNames_ITEM_VARIABLE = std::to_array<std::u16string_view>({
#include "items/catalogue/variables.inc"
});
#undef QZ_TWIN
constexpr std::array kNames_ITEM_COMMAND = std::to_array<std::u16string_view>({
#include "items/catalogue/commands.inc"
});
constexpr std::array kNames_ITEM_MENU = std::to_array<std::u16string_view>({
#include "items/catalogue/menus.inc"
});
constexpr std::array kNames_ITEM_EDIT_DISPLAY = std::to_array<std::u16string_view>({
#include "items/catalogue/edit_displays.inc"
});
constexpr std::array kNames_ITEM_METHOD = std::to_array<std::u16string_view>({
#include "items/catalogue/methods.inc"
});
constexpr std::array kNames_ITEM_ARRAY = std::to_array<std::u16string_view>({
#include "items/catalogue/arrays.inc"
});
constexpr std::array kNames_ITEM_COLLECTION = std::to_array<std::u16string_view>({
#include "items/catalogue/collections.inc"
});
#undef QZ_ITEM

#define QZ_RELATION(n, kind) RelationRow{u"" #n, kind},
constexpr std::array kRelationRows = std::to_array<RelationRow>({
#include "items/catalogue/relations.inc"
});
#undef QZ_RELATION

template <ItemKind K>
constexpr size_t RelationCount() {
    size_t n = 0;
    for (const auto& r : kRelationRows) n += r.kind == K;
    return n;
}
// Positions count only rows of kind K: if the rows were refresh, unit, refresh, the refresh names
// would get positions 0 and 1 from rows 0 and 2. RelationCount applies the same test, so the array
// is filled exactly.
template <ItemKind K>
constexpr auto RelationNamesOf() {
    std::array<std::u16string_view, RelationCount<K>()> names{};
    size_t i = 0;
    for (const auto& r : kRelationRows)
        if (r.kind == K) names[i++] = r.name;
    return names;
}
// A row of some other kind would count in kRelationRows but land in none of the three name arrays,
// leaving the sum short.
static_assert(RelationCount<ITEM_REFRESH_RELATION>() + RelationCount<ITEM_UNIT_RELATION>() +
                      RelationCount<ITEM_WRITE_AS_ONE_RELATION>() ==
                  kRelationRows.size(),
              "every relation row has a relation kind");
constexpr auto kNames_ITEM_REFRESH_RELATION = RelationNamesOf<ITEM_REFRESH_RELATION>();
constexpr auto kNames_ITEM_UNIT_RELATION = RelationNamesOf<ITEM_UNIT_RELATION>();
constexpr auto kNames_ITEM_WRITE_AS_ONE_RELATION = RelationNamesOf<ITEM_WRITE_AS_ONE_RELATION>();

#define QZ_ITEM(n) &vars::n,
#define QZ_TWIN(n, plain) &vars::plain,
const BuilderFn<ITEM_VARIABLE> kBuilders_ITEM_VARIABLE[] = {
#include "items/catalogue/variables.inc"
};
#undef QZ_TWIN
#undef QZ_ITEM
#define QZ_ITEM(n) &cmds::n,
const BuilderFn<ITEM_COMMAND> kBuilders_ITEM_COMMAND[] = {
#include "items/catalogue/commands.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &menus::n,
const BuilderFn<ITEM_MENU> kBuilders_ITEM_MENU[] = {
#include "items/catalogue/menus.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &edit_displays::n,
const BuilderFn<ITEM_EDIT_DISPLAY> kBuilders_ITEM_EDIT_DISPLAY[] = {
#include "items/catalogue/edit_displays.inc"
};
#undef QZ_ITEM
// The same identifier names both a builder and a body in methods; the cast selects the overload by
// its parameter type, here the builder and in kMethodBodies the one taking a MethodRun.
#define QZ_ITEM(n) static_cast<BuilderFn<ITEM_METHOD>>(&methods::n),
const BuilderFn<ITEM_METHOD> kBuilders_ITEM_METHOD[] = {
#include "items/catalogue/methods.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) static_cast<MethodBodyFn>(&methods::n),
const MethodBodyFn kMethodBodies[] = {
#include "items/catalogue/methods.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &arrays::n,
const BuilderFn<ITEM_ARRAY> kBuilders_ITEM_ARRAY[] = {
#include "items/catalogue/arrays.inc"
};
#undef QZ_ITEM
#define QZ_ITEM(n) &collections::n,
const BuilderFn<ITEM_COLLECTION> kBuilders_ITEM_COLLECTION[] = {
#include "items/catalogue/collections.inc"
};
#undef QZ_ITEM

// Relation builders of one kind in their order among that kind; rows of other kinds are skipped.
template <ItemKind K>
std::array<BuilderFn<K>, RelationCount<K>()> RelationBuildersOf() {
    std::array<BuilderFn<K>, RelationCount<K>()> out{};
    size_t i = 0;
    // A row is kept by its builder's exact pointer type, and any other leaves i unchanged.
    // RelationNamesOf goes by the row's kind instead, so kind and parameter type must agree in
    // every row, or names and builders would shift against each other.
    auto add = [&](auto builder) {
        if constexpr (std::is_same_v<decltype(builder), BuilderFn<K>>) out[i++] = builder;
    };
#define QZ_RELATION(n, kind) add(&relations::n);
#include "items/catalogue/relations.inc"
#undef QZ_RELATION
    return out;
}
const auto kBuilders_ITEM_REFRESH_RELATION = RelationBuildersOf<ITEM_REFRESH_RELATION>();
const auto kBuilders_ITEM_UNIT_RELATION = RelationBuildersOf<ITEM_UNIT_RELATION>();
const auto kBuilders_ITEM_WRITE_AS_ONE_RELATION = RelationBuildersOf<ITEM_WRITE_AS_ONE_RELATION>();

// Adding or removing a list entry must be matched by a new count here, or the build stops.
static_assert(std::size(kNames_ITEM_VARIABLE) == 779 && std::size(kNames_ITEM_COMMAND) == 135 &&
              std::size(kNames_ITEM_MENU) == 127 && std::size(kNames_ITEM_EDIT_DISPLAY) == 3 &&
              std::size(kNames_ITEM_METHOD) == 60 && std::size(kNames_ITEM_ARRAY) == 24 &&
              std::size(kNames_ITEM_COLLECTION) == 53 && std::size(kRelationRows) == 38);

// FNV-1a over the identifier's UTF-16 units.
constexpr uint32_t NameHash(std::u16string_view name) {
    uint32_t h = 2166136261u;
    // Each unit is fed in low byte first, whatever the machine's byte order: u'A' (0x0041) gives
    // 0x41, then 0x00. The unsigned product wraps modulo 2^32, as the hash requires.
    for (char16_t c : name) {
        h = (h ^ uint32_t(c & 0xFF)) * 16777619u;
        h = (h ^ uint32_t(c >> 8)) * 16777619u;
    }
    return h;
}

// A table at least twice as long as the list keeps probe runs short.
constexpr size_t SlotCount(size_t n) {
    // Doubling from 1 keeps the size a power of two, so a mask can replace a remainder: 779 names
    // need at least 1558 slots and get 2048. Even n = 0 gives one slot, so at least one slot stays
    // empty, which ends the probing.
    size_t size = 1;
    while (size < 2 * n) size *= 2;
    return size;
}

// Positions of a kind's identifiers by hash, probing linearly; a duplicate identifier fails the
// build.
template <size_t N>
constexpr std::array<uint16_t, SlotCount(N)> HashSlots(const std::array<std::u16string_view, N>& names) {
    std::array<uint16_t, SlotCount(N)> slots{};
    // Zero is a valid position, so empty slots need their own mark before any name is placed.
    for (uint16_t& s : slots) s = NameTable::kNoPosition;
    for (size_t i = 0; i < N; ++i) {
        size_t at = NameHash(names[i]) & (slots.size() - 1);
        while (slots[at] != NameTable::kNoPosition) {
            // Equal names hash to the same start and walk the same run, so the second one is sure
            // to meet the first. Reaching a throw during constant evaluation is a compile error.
            if (names[slots[at]] == names[i]) throw "duplicate identifier";
            at = (at + 1) & (slots.size() - 1);
        }
        // The position must stay below 0xFFFF, since a larger one would be cut short or read as an
        // empty slot.
        slots[at] = uint16_t(i);
    }
    return slots;
}

}  // namespace

// Every kind's name table and builder look-up, from the arrays named after it.
#define QZ_KIND(Kind, ...)                                                                          \
    template <>                                                                                     \
    const NameTable& NamesOf<Kind>() {                                                              \
        static constexpr auto slots = HashSlots(kNames_##Kind);                                     \
        static constexpr NameTable table{kNames_##Kind, slots};                                     \
        return table;                                                                               \
    }                                                                                               \
    template <>                                                                                     \
    BuilderFn<Kind> BuilderOf<Kind>(size_t p) {                                                     \
        return p < std::size(kBuilders_##Kind) ? kBuilders_##Kind[p] : nullptr;                     \
    }
#include "frame/kinds.def"
#undef QZ_KIND

// Null means either a position past the end or a body that is not linked in, so the caller has to
// test the result before calling it.
MethodBodyFn MethodBodyOf(size_t p) { return p < std::size(kMethodBodies) ? kMethodBodies[p] : nullptr; }

std::span<const RelationRow> RelationRows() { return kRelationRows; }

std::optional<size_t> NameTable::Find(std::u16string_view name) const {
    // A default-made table has no slots; without this test the mask would wrap to the largest
    // size_t and the loop would read outside the span.
    if (slots.empty()) return std::nullopt;
    const size_t mask = slots.size() - 1;
    // The walk must use the hash, mask and step that HashSlots used to place the names. Different
    // names can share a run, so the full text is compared, and the first empty slot proves the
    // name absent.
    for (size_t at = NameHash(name) & mask; slots[at] != kNoPosition; at = (at + 1) & mask)
        if (names[slots[at]] == name) return slots[at];
    return std::nullopt;
}

}  // namespace qz::component
