// The collection builder: the frame-call patterns that every collection builder shares.
#pragma once
#include <string_view>

#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"

namespace qz::component {

class CollectionBuilder : public ItemBuilder<IDDCollection> {
public:
    using ItemBuilder::ItemBuilder;

    // Label: IDDCollection.Label put
    void Label(std::u16string_view text);
    // NewMembers: new DDCollectionMemberList, Members putref (it replaces the list the collection had)
    void NewMembers();
    // Member: new DDCollectionMember, Name put; new DDItemRef, Init(variable, ITEM_VARIABLE),
    // Reference putref; Description put, Help put ""; Members get, Add(member)
    void Member(std::u16string_view name, std::u16string_view variable, std::u16string_view description);
    // MemberFrom: new DDCollectionMember, Name put; FindArrayMember (with its messages when nothing is
    // found); found: ItemRef get, Reference putref (whatever its kind); Description put; Members get,
    // Add(member); Help put "" on the added member
    void MemberFrom(std::u16string_view name, std::u16string_view array, const ElementIndex& at,
                    std::u16string_view member, const SourcePosition& position, std::u16string_view description);
};

}  // namespace qz::component
