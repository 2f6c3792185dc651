// Registration: each item gets a new frame object and a new item reference, tied together, and its
// view is added to the item collection; commands and unit and refresh relations also go to a list.
#include "component/registration.h"

#include "component/catalogue.h"
#include "frame/item_registration.h"
#include "platform/runtime.h"

namespace qz::component {

namespace {

constexpr IDDItemRefList* kNoList = nullptr;

template <class I>
void RegisterTable(IDDComponentModel* ComponentModel, const NameTable& table, const GUID& itemClass, int32_t kind,
                   bool usesList = false, IDDItemRefList* list = kNoList) {
    for (std::u16string_view name : table.names) RegisterItemCalls<I>(ComponentModel, itemClass, name, kind, usesList, list);
}

// Holds the request's arguments for the length of the call.
struct Hold {
    ComPtr<IDDComponentModel> componentModel;
    ComPtr<IDDItemRefList> commandList;
    ComPtr<IDDItemRefList> relationList;
};

}  // namespace

void RegisterVariable(IDDComponentModel* ComponentModel, const BStr& Name) {
    RegisterItemCalls<IDDVariable>(ComponentModel, clsid::DDVariable, Name.View(), ITEM_VARIABLE, false, kNoList);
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
                RegisterItemCalls<IDDUnitRelation>(ComponentModel, clsid::DDUnitRelation, row.name, row.kind, true, RelationList);
                break;
            case ITEM_REFRESH_RELATION:
                RegisterItemCalls<IDDRefreshRelation>(ComponentModel, clsid::DDRefreshRelation, row.name, row.kind, true, RelationList);
                break;
            case ITEM_WRITE_AS_ONE_RELATION:
                RegisterItemCalls<IDDWriteAsOneRelation>(ComponentModel, clsid::DDWriteAsOneRelation, row.name, row.kind, false, kNoList);
                break;
            // The catalogue holds relation kinds only (checked when it compiles).
            case ITEM_VARIABLE:
            case ITEM_COMMAND:
            case ITEM_MENU:
            case ITEM_EDIT_DISPLAY:
            case ITEM_METHOD:
            case ITEM_ARRAY:
            case ITEM_COLLECTION:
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
