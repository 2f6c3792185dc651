// The relation builders' frame-call patterns.
#include "items/engine/relation_builder.h"

#include <functional>

#include "items/engine/texts.h"
#include "platform/runtime.h"

namespace qz::component {

#include "frame/names.inc"

namespace relation_builder {
namespace {

using ListOf = std::function<ComPtr<IDDRelationVariableList>()>;

// The reference of a variable entry, or of an array member that is a variable (nothing, after its
// messages, when it is not); a collection member has no place here.
ComPtr<IDDItemRef> VariableReference(IDDKernel* kernel, IDDComponentModel* componentModel, const RelationEntry& entry) {
    // A plain variable gets a reference built from its name alone, with no look-up here, so this
    // case does not report an unknown name. An array member is looked up at once and can come back
    // empty, which callers must test.
    switch (entry.kind) {
        case RelationEntry::Kind::Variable: return NewItemRef(entry.name, ITEM_VARIABLE);
        case RelationEntry::Kind::ArrayMember:
            return ResolveArrayMember(kernel, componentModel, entry.name, IndexConstant(entry.index), entry.member,
                                      entry.at, VariablesMember);
        case RelationEntry::Kind::CollectionMember: break;
    }
    // Reached by a collection member, or by a kind outside the enum. AddEntries handles collection
    // members before it calls this function; the unit variable and write-as-one paths do not, so
    // such an entry ends here.
    Throw(E_INVALIDARG);
}

// Each entry's reference appended to the list read anew before each add; an entry that does not
// resolve adds nothing. A collection member is added with whatever kind it has, its reference read
// after the list.
void AddEntries(IDDKernel* kernel, IDDComponentModel* componentModel, const ListOf& list,
                std::span<const RelationEntry> entries) {
    for (const RelationEntry& entry : entries) {
        // This kind is taken first because VariableReference refuses it.
        if (entry.kind == RelationEntry::Kind::CollectionMember) {
            ComPtr<IDDItem> member = ResolveCollectionMember(kernel, componentModel, entry.name, entry.member, entry.at);
            if (!member) continue;
            // The list is held in a local so that its get comes before the ItemRef get. Written as
            // one expression, the order of the two calls would be less plain.
            ComPtr<IDDRelationVariableList> target = list();
            Check(target->Add(Required(member.get(), &IDDItem::get_ItemRef).get()));
            continue;
        }
        ComPtr<IDDItemRef> ref = VariableReference(kernel, componentModel, entry);
        // The list is read only once there is a reference to add, so an unresolved entry causes no
        // get on the relation.
        if (ref) Check(list()->Add(ref.get()));
    }
}

ComPtr<IDDRelationVariableList> NewVariableList() {
    return CreateInstance<IDDRelationVariableList>(clsid::DDRelationVariableList);
}

}  // namespace
}  // namespace relation_builder

void UnitBuilder::UnitVariable(const RelationEntry& entry) {
    // Only array members need the look-up below. A named variable always yields a reference here,
    // so the result is put without a test.
    if (entry.kind != RelationEntry::Kind::ArrayMember) {
        Check(Obj()->putref_UnitVariable(relation_builder::VariableReference(Kernel(), ComponentModel(), entry).get()));
        return;
    }
    // This look-up hands back the item, not just a reference, because ItemRef is read from that
    // item again for the put.
    ResolvedMember member = ResolveArrayMemberItem(Kernel(), ComponentModel(), entry.name, IndexConstant(entry.index),
                                                   entry.member, entry.at, VariablesMember);
    if (!member.item) return;
    Check(Obj()->putref_UnitVariable(Required(member.item.get(), &IDDItem::get_ItemRef).get()));
}

void UnitBuilder::Dependents(std::initializer_list<RelationEntry> entries) {
    // The new list must be in place before AddEntries runs, since the lambda fetches it back from
    // the relation for each add. With no entries, the relation still gets an empty list.
    Check(Obj()->putref_Dependents(relation_builder::NewVariableList().get()));
    relation_builder::AddEntries(Kernel(), ComponentModel(),
                                 [this] { return Required(Obj(), &IDDUnitRelation::get_Dependents); },
                                 std::span(entries.begin(), entries.size()));
}

void RefreshBuilder::Refresh(std::initializer_list<RelationEntry> entries) {
    Check(Obj()->putref_RefreshVariables(relation_builder::NewVariableList().get()));
    relation_builder::AddEntries(Kernel(), ComponentModel(),
                                 [this] { return Required(Obj(), &IDDRefreshRelation::get_RefreshVariables); },
                                 std::span(entries.begin(), entries.size()));
}

void RefreshBuilder::Trigger(std::initializer_list<RelationEntry> entries) {
    // Triggers go into a list of their own, so this call and Refresh can come in either order.
    Check(Obj()->putref_TriggerVariables(relation_builder::NewVariableList().get()));
    relation_builder::AddEntries(Kernel(), ComponentModel(),
                                 [this] { return Required(Obj(), &IDDRefreshRelation::get_TriggerVariables); },
                                 std::span(entries.begin(), entries.size()));
}

void WriteAsOneBuilder::Members(std::initializer_list<RelationEntry> entries) {
    Check(Obj()->putref_Members(CreateInstance<IDDWriteAsOneMemberList>(clsid::DDWriteAsOneMemberList).get()));
    for (const RelationEntry& entry : entries) {
        ComPtr<IDDItemRef> ref = relation_builder::VariableReference(Kernel(), ComponentModel(), entry);
        // Tested before the member object is created, so no member without a reference enters the
        // list: of three entries whose second does not resolve, the first and third are added, in
        // that order.
        if (!ref) continue;
        ComPtr<IDDWriteAsOneMember> member = CreateInstance<IDDWriteAsOneMember>(clsid::DDWriteAsOneMember);
        // The reference is set before Add, so the list receives a member that is already complete.
        Check(member->putref_Reference(ref.get()));
        Check(Required(Obj(), &IDDWriteAsOneRelation::get_Members)->Add(member.get(), 0, 0));
    }
}

}  // namespace qz::component
