// Registration: each item gets a new frame object and a new item reference, tied together, and its
// view is added to the item collection; commands and unit and refresh relations also go to a list.
#include "component/registration.h"

#include "component/catalogue.h"
#include "frame/item_registration.h"
#include "frame/kinds.h"
#include "platform/runtime.h"

namespace qz::component {

namespace {

using frame::KindTraits;
using frame::VisitKind;

// The registration list an item's reference also goes to, by kind.
enum class RegistrationList { NoList, CommandList, RelationList };
template <ItemKind K>
constexpr RegistrationList kListOf = RegistrationList::NoList;
#define QZ_KIND(K, Value, KindName, I, Class, Op, Dispatch, List, Builder, Namespace) \
    template <>                                                                       \
    constexpr RegistrationList kListOf<K> = RegistrationList::List;
#include "frame/kinds.def"
#undef QZ_KIND

// Holds the request's arguments for the length of the call.
struct Hold {
    ComPtr<IDDComponentModel> componentModel;
    ComPtr<IDDItemRefList> commandList;
    ComPtr<IDDItemRefList> relationList;
};

// Registers one item of kind K: its object of the kind's class, its reference, and the list its
// kind uses.
template <ItemKind K>
void RegisterOne(const Hold& hold, std::u16string_view name) {
    constexpr RegistrationList list = kListOf<K>;
    IDDItemRefList* target = list == RegistrationList::CommandList    ? hold.commandList.get()
                             : list == RegistrationList::RelationList ? hold.relationList.get()
                                                                      : nullptr;
    RegisterItemCalls<typename KindTraits<K>::Item>(hold.componentModel.get(), KindTraits<K>::kClass, name, K,
                                                    list != RegistrationList::NoList, target);
}

// Registers every item of kind K in registration order.
template <ItemKind K>
void RegisterKind(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    for (std::u16string_view name : NamesOf<K>().names) RegisterOne<K>(hold, name);
}

}  // namespace

void RegisterVariable(IDDComponentModel* ComponentModel, const BStr& Name) {
    RegisterOne<ITEM_VARIABLE>(Hold{ComPtr(ComponentModel), {}, {}}, Name.View());
}

// Each variable through RegisterVariable.
void RegisterVariables(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    for (std::u16string_view name : NamesOf<ITEM_VARIABLE>().names) RegisterVariable(ComponentModel, BStr(name));
}

void RegisterCommands(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_COMMAND>(ComponentModel, CommandList, RelationList);
}

void RegisterMenus(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_MENU>(ComponentModel, CommandList, RelationList);
}

void RegisterEditDisplays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_EDIT_DISPLAY>(ComponentModel, CommandList, RelationList);
}

void RegisterMethods(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_METHOD>(ComponentModel, CommandList, RelationList);
}

// The relations of every kind, interleaved in their one registration order.
void RegisterRelations(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    Hold hold{ComPtr(ComponentModel), ComPtr(CommandList), ComPtr(RelationList)};
    for (const RelationRow& row : RelationRows())
        VisitKind(row.kind, [&]<ItemKind K>() { RegisterOne<K>(hold, row.name); });
}

void RegisterArrays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_ARRAY>(ComponentModel, CommandList, RelationList);
}

void RegisterCollections(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) {
    RegisterKind<ITEM_COLLECTION>(ComponentModel, CommandList, RelationList);
}

}  // namespace qz::component
