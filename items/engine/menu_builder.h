// The menu and edit-display builders: the frame-call patterns that every menu and edit display
// shares, with entries and items given as rows in their list order.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"

namespace qz::component {

// The qualifiers of a menu entry, DISPLAY_VALUE set before READ_ONLY where it has both.
enum class MenuQualifiers { None, DisplayValue, ReadOnly, DisplayValueReadOnly };

// One entry of a menu, or one item of an edit display: an identifier with its kind, or (kind
// ITEM_ARRAY) array[index].MEMBER resolved while the item is built, with the position of its messages.
struct ItemRow {
    std::u16string_view name;  // the item, or the array of an element member
    ItemKind kind = ITEM_VARIABLE;
    MenuQualifiers qualifiers = MenuQualifiers::None;
    int16_t index = 0;                // element members only
    std::u16string_view member;       // element members only
    SourcePosition at;                // element members only
};

inline ItemRow VariableRow(std::u16string_view name, MenuQualifiers q = MenuQualifiers::None) {
    return {name, ITEM_VARIABLE, q, 0, {}, {}};
}
inline ItemRow MenuRow(std::u16string_view name, MenuQualifiers q = MenuQualifiers::None) {
    return {name, ITEM_MENU, q, 0, {}, {}};
}
inline ItemRow EditDisplayRow(std::u16string_view name) { return {name, ITEM_EDIT_DISPLAY, MenuQualifiers::None, 0, {}, {}}; }
inline ItemRow MethodRow(std::u16string_view name) { return {name, ITEM_METHOD, MenuQualifiers::None, 0, {}, {}}; }
inline ItemRow RelationItemRow(std::u16string_view name, ItemKind kind) { return {name, kind, MenuQualifiers::None, 0, {}, {}}; }
inline ItemRow ElementMemberRow(std::u16string_view array, int16_t index, std::u16string_view member,
                                MenuQualifiers q, SourcePosition at) {
    return {array, ITEM_ARRAY, q, index, member, std::move(at)};
}

// How a menu checks the kind of a run-time entry's resolved member: one Kind get, or one for each of
// the four kinds it compares with.
enum class KindReads { Once, EachComparison };

class MenuBuilder : public ItemBuilder<IDDMenu> {
public:
    using ItemBuilder::ItemBuilder;

    // Label: IDDMenu.Label put
    void Label(std::u16string_view text);
    // Entries: new DDMenuEntryList, Entries putref; per row: new DDMenuEntry; new DDItemRef,
    // Init(name, kind), or for an element member the resolved member's own reference (none, with
    // its messages, when it is missing or not a variable, menu, edit display or method); Reference
    // putref; Qualifier(DISPLAY_VALUE)=True, then Qualifier(READ_ONLY)=True, as the row has them;
    // Entries get, Add(entry, 0, 0)
    void Entries(std::initializer_list<ItemRow> rows, KindReads reads = KindReads::Once) {
        Entries(std::span<const ItemRow>(rows.begin(), rows.size()), reads);
    }
    void Entries(std::span<const ItemRow> rows, KindReads reads = KindReads::Once);
};

class EditDisplayBuilder : public ItemBuilder<IDDEditDisplay> {
public:
    using ItemBuilder::ItemBuilder;

    // Label: IDDEditDisplay.Label put
    void Label(std::u16string_view text);
    // EditItems: new DDEditDisplayItemList, EditItems putref; the rows, last to first, each added
    // at the head of the list as Items tells, so the list ends in row order
    void EditItems(std::initializer_list<ItemRow> rows);
    // DisplayItems: the same with DisplayItems
    void DisplayItems(std::initializer_list<ItemRow> rows);

private:
    using ListProperty = HRESULT (IDDEditDisplay::*)(IDDEditDisplayItemList**);
    using PutList = HRESULT (IDDEditDisplay::*)(IDDEditDisplayItemList*);
    // Items: per row, last to first: new DDItemRef, Init(name, kind), or for an element member the
    // resolved member's own reference (none, with its messages, when it is missing or not a
    // variable); new DDEditDisplayItem, Reference putref; the list get, Add(item, 1, 0)
    void Items(PutList put, ListProperty get, std::initializer_list<ItemRow> rows);
};

}  // namespace qz::component
