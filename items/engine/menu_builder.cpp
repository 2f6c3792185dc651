// The menu and edit-display builders' frame-call patterns.
#include "items/engine/menu_builder.h"

#include "items/engine/texts.h"
#include "platform/runtime.h"

namespace qz::component {

namespace menu_builder {
namespace {

// Builds the entry list of a menu and the two item lists of an edit display from rows. An empty
// list is put on the object first; then each row gets its reference from RowReference, is wrapped
// in a new entry or item, and is added to the list fetched back from the object. Menus and edit
// displays differ in the member kinds they accept and in the direction they walk the rows.
constexpr ItemKind kMenuCanShow[] = {ITEM_VARIABLE, ITEM_MENU, ITEM_EDIT_DISPLAY, ITEM_METHOD};
const MemberKinds MenuEntryKinds = {kMenuCanShow, texts::MustEvaluateToMenuItem};
const MemberKinds MenuEntryKindsReadEach = {kMenuCanShow, texts::MustEvaluateToMenuItem, true};
// A reference, not a copy, so it does not matter whether the constant in the other source file is
// initialised before this one.
const MemberKinds& DisplayItemKinds = VariablesMember;

// The reference of a row: a new one for an identifier, the resolved member's own for an element member.
ComPtr<IDDItemRef> RowReference(IDDKernel* kernel, IDDComponentModel* componentModel, const ItemRow& row,
                                const MemberKinds& kinds) {
    // Rows of other kinds leave index, member and at unused. An element member that fails to
    // resolve gives an empty reference, which the callers still put, so the row is not dropped
    // from the list.
    if (row.kind != ITEM_ARRAY) return NewItemRef(row.name, row.kind);
    return ResolveArrayMember(kernel, componentModel, row.name, IndexConstant(row.index), row.member, row.at, kinds);
}

// The qualifiers are plain enumerators, not bit flags, so the combined value has to be named in
// both tests; a new combination must be added to each test it belongs to.
bool HasDisplayValue(MenuQualifiers q) {
    return q == MenuQualifiers::DisplayValue || q == MenuQualifiers::DisplayValueReadOnly;
}
bool HasReadOnly(MenuQualifiers q) { return q == MenuQualifiers::ReadOnly || q == MenuQualifiers::DisplayValueReadOnly; }

}  // namespace
}  // namespace menu_builder

void MenuBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }

void MenuBuilder::Entries(std::span<const ItemRow> rows, KindReads reads) {
    const MemberKinds& kinds =
        reads == KindReads::EachComparison ? menu_builder::MenuEntryKindsReadEach : menu_builder::MenuEntryKinds;
    ComPtr<IDDMenuEntryList> list = CreateInstance<IDDMenuEntryList>(clsid::DDMenuEntryList);
    Check(Obj()->putref_Entries(list.get()));
    for (const ItemRow& row : rows) {
        ComPtr<IDDMenuEntry> entry = CreateInstance<IDDMenuEntry>(clsid::DDMenuEntry);
        ComPtr<IDDItemRef> ref = menu_builder::RowReference(Kernel(), ComponentModel(), row, kinds);
        Check(entry->putref_Reference(ref.get()));
        if (menu_builder::HasDisplayValue(row.qualifiers)) Check(entry->put_Qualifier(DISPLAY_VALUE, VARIANT_TRUE));
        if (menu_builder::HasReadOnly(row.qualifiers)) Check(entry->put_Qualifier(READ_ONLY, VARIANT_TRUE));
        Check(Required(Obj(), &IDDMenu::get_Entries)->Add(entry.get(), 0, 0));
    }
}

void EditDisplayBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }

void EditDisplayBuilder::EditItems(std::initializer_list<ItemRow> rows) {
    // The put and the get must name the same list: Items fills whatever the get returns, not the
    // list it created.
    Items(&IDDEditDisplay::putref_EditItems, &IDDEditDisplay::get_EditItems, rows);
}

void EditDisplayBuilder::DisplayItems(std::initializer_list<ItemRow> rows) {
    Items(&IDDEditDisplay::putref_DisplayItems, &IDDEditDisplay::get_DisplayItems, rows);
}

void EditDisplayBuilder::Items(PutList put, ListProperty get, std::initializer_list<ItemRow> rows) {
    ComPtr<IDDEditDisplayItemList> list = CreateInstance<IDDEditDisplayItemList>(clsid::DDEditDisplayItemList);
    Check((Obj()->*put)(list.get()));
    // Each Add goes to the head, so rows A, B, C are added as C, B, A and the list reads A, B, C.
    // Messages of failing rows therefore appear last row first.
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
        ComPtr<IDDItemRef> ref = menu_builder::RowReference(Kernel(), ComponentModel(), *row, menu_builder::DisplayItemKinds);
        ComPtr<IDDEditDisplayItem> item = CreateInstance<IDDEditDisplayItem>(clsid::DDEditDisplayItem);
        Check(item->putref_Reference(ref.get()));
        Check(Required(Obj(), get)->Add(item.get(), 1, 0));
    }
}

}  // namespace qz::component
