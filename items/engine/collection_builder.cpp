// The collection builder's frame-call patterns.
#include "items/engine/collection_builder.h"

#include "items/engine/lookup.h"
#include "platform/runtime.h"

namespace qz::component {

// Fills a collection item through its COM interface: a label, a fresh member list, then members
// appended one at a time. Member and MemberFrom keep no list of their own; each fetches the
// collection's current one for its Add, so NewMembers has to run first where the members are to go
// into a new list.
void CollectionBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }

void CollectionBuilder::NewMembers() {
    ComPtr<IDDCollectionMemberList> list = CreateInstance<IDDCollectionMemberList>(clsid::DDCollectionMemberList);
    Check(Obj()->putref_Members(list.get()));
}

void CollectionBuilder::Member(std::u16string_view name, std::u16string_view variable, std::u16string_view description) {
    ComPtr<IDDCollectionMember> member = CreateInstance<IDDCollectionMember>(clsid::DDCollectionMember);
    Check(member->put_Name(BStr(name)));
    // Made from the identifier alone, with no kernel look-up, unlike MemberFrom.
    Check(member->putref_Reference(NewItemRef(variable, ITEM_VARIABLE).get()));
    Check(member->put_Description(BStr(description)));
    Check(member->put_Help(BStr::Empty()));
    Check(Required(Obj(), &IDDCollection::get_Members)->Add(member.get()));
}

void CollectionBuilder::MemberFrom(std::u16string_view name, std::u16string_view array, const ElementIndex& at,
                                   std::u16string_view member, const SourcePosition& position,
                                   std::u16string_view description) {
    ComPtr<IDDCollectionMember> entry = CreateInstance<IDDCollectionMember>(clsid::DDCollectionMember);
    Check(entry->put_Name(BStr(name)));
    ComPtr<IDDItem> found = FindArrayMember(Kernel(), ComponentModel(), array, at, member, position);
    // FindArrayMember has already written its messages when nothing is found. The entry is still
    // added below, with its name and description but no reference.
    if (found) Check(entry->putref_Reference(Required(found.get(), &IDDItem::get_ItemRef).get()));
    Check(entry->put_Description(BStr(description)));
    Check(Required(Obj(), &IDDCollection::get_Members)->Add(entry.get()));
    Check(entry->put_Help(BStr::Empty()));
}

}  // namespace qz::component
