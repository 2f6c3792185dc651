// Registration: each item gets a new frame object and a new item reference, tied together, and its
// view is added to the item collection; commands and unit and refresh relations also go to a list.
#include "component/registration.h"

#include "component/catalogue.h"
#include "platform/runtime.h"

namespace qz::component {

namespace {

// Calls: new item object, new DDItemRef, Init(name, kind), [list Add(ref, 0, 0)], ItemRef putref,
// ComponentModel.Items get, Item get, collection Add(view).
// A missing list or component model ends the registration with "object not set" at its first use.
constexpr IDDItemRefList* kNoList = nullptr;
template <class I>
void RegisterItem(IDDComponentModel* ComponentModel, const GUID& itemClass, std::u16string_view name, int32_t kind,
                  bool usesList, IDDItemRefList* list) {
    ComPtr<I> item = CreateInstance<I>(itemClass);
    ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
    Check(ref->Init(BStr(name), kind));
    if (usesList) {
        if (!list) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
        Check(list->Add(ref.get(), 0, 0));
    }
    Check(item->putref_ItemRef(ref.get()));
    if (!ComponentModel) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
    ComPtr<IDDItemCollection> items;
    Check(ComponentModel->get_Items(items.put()));
    ComPtr<IDDItem> view;
    Check(item->get_Item(view.put()));
    if (!items) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
    Check(items->Add(view.get()));
}

template <class I>
void RegisterTable(IDDComponentModel* ComponentModel, const NameTable& table, const GUID& itemClass, int32_t kind,
                   bool usesList = false, IDDItemRefList* list = kNoList) {
    for (std::u16string_view name : table.names) RegisterItem<I>(ComponentModel, itemClass, name, kind, usesList, list);
}

// Holds the request's arguments for the length of the call.
struct Hold {
    ComPtr<IDDComponentModel> componentModel;
    ComPtr<IDDItemRefList> commandList;
    ComPtr<IDDItemRefList> relationList;
};

}  // namespace

void RegisterVariable(IDDComponentModel* ComponentModel, const BStr& Name) {
    RegisterItem<IDDVariable>(ComponentModel, clsid::DDVariable, Name.View(), ITEM_VARIABLE, false, kNoList);
}

void RegisterVariables(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    for (std::u16string_view name : VariableNames().names) RegisterVariable(ComponentModel, BStr(name));
}

void RegisterCommands(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDCommand>(ComponentModel, CommandNames(), clsid::DDCommand, ITEM_COMMAND, true, CommandList);
}

void RegisterMenus(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDMenu>(ComponentModel, MenuNames(), clsid::DDMenu, ITEM_MENU);
}

void RegisterEditDisplays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDEditDisplay>(ComponentModel, EditDisplayNames(), clsid::DDEditDisplay, ITEM_EDIT_DISPLAY);
}

void RegisterMethods(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDMethod>(ComponentModel, MethodNames(), clsid::DDMethod, ITEM_METHOD);
}

void RegisterRelations(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    for (const RelationRow& row : RelationRows()) {
        switch (row.kind) {
            case ITEM_UNIT_RELATION:
                RegisterItem<IDDUnitRelation>(ComponentModel, clsid::DDUnitRelation, row.name, row.kind, true, RelationList);
                break;
            case ITEM_REFRESH_RELATION:
                RegisterItem<IDDRefreshRelation>(ComponentModel, clsid::DDRefreshRelation, row.name, row.kind, true, RelationList);
                break;
            default:
                RegisterItem<IDDWriteAsOneRelation>(ComponentModel, clsid::DDWriteAsOneRelation, row.name, row.kind, false, kNoList);
                break;
        }
    }
}

void RegisterArrays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDArray>(ComponentModel, ArrayNames(), clsid::DDArray, ITEM_ARRAY);
}

void RegisterCollections(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    RegisterTable<IDDCollection>(ComponentModel, CollectionNames(), clsid::DDCollection, ITEM_COLLECTION);
}

}  // namespace qz::component
