// The relation builders: unit, refresh and write-as-one relations, with the frame-call patterns
// that their lists share.
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"

namespace qz::component {

// One entry of a relation's list: a variable named by its identifier (the frame resolves it), or
// array[index].MEMBER or collection.MEMBER, resolved while the relation is built.
struct RelationEntry {
    enum class Kind { Variable, ArrayMember, CollectionMember };
    // A variable by its identifier.
    RelationEntry(std::u16string_view variable) : name(variable) {}
    RelationEntry(const char16_t* variable) : name(variable) {}
    RelationEntry(Kind k, std::u16string_view n, int16_t i, std::u16string_view m, SourcePosition p)
        : kind(k), name(n), index(i), member(m), at(std::move(p)) {}

    Kind kind = Kind::Variable;
    std::u16string_view name;    // the variable, the reference array or the collection
    int16_t index = 0;           // array members only
    std::u16string_view member;  // array and collection members
    SourcePosition at;           // members: where the reference stands, for its messages
};

// array[index].MEMBER; kept only when the member is a variable.
inline RelationEntry RelatedArrayMember(std::u16string_view array, int16_t index, std::u16string_view member,
                                        SourcePosition at) {
    return {RelationEntry::Kind::ArrayMember, array, index, member, std::move(at)};
}
// collection.MEMBER; kept whatever the member's kind.
inline RelationEntry RelatedCollectionMember(std::u16string_view collection, std::u16string_view member,
                                             SourcePosition at) {
    return {RelationEntry::Kind::CollectionMember, collection, 0, member, std::move(at)};
}

template <ItemKind Kind>
class RelationBuilder;

template <>
class RelationBuilder<ITEM_UNIT_RELATION> : public ItemBuilder<IDDUnitRelation> {
public:
    using ItemBuilder::ItemBuilder;
    // UnitVariable of a named variable: new DDItemRef, Init(variable, ITEM_VARIABLE), UnitVariable putref.
    // Of an array member: resolved; when it is a variable, the member's ItemRef read once more and
    // UnitVariable putref; else UnitVariable left unset.
    void UnitVariable(const RelationEntry& entry);
    // Dependents: new DDRelationVariableList, Dependents putref; per entry in order, its reference,
    // Dependents get, Add (an entry that does not resolve is left out)
    void Dependents(std::initializer_list<RelationEntry> entries);
};

template <>
class RelationBuilder<ITEM_REFRESH_RELATION> : public ItemBuilder<IDDRefreshRelation> {
public:
    using ItemBuilder::ItemBuilder;
    // RefreshVariables: new DDRelationVariableList, RefreshVariables putref; per entry, as Dependents
    void Refresh(std::initializer_list<RelationEntry> entries);
    // TriggerVariables: the same steps on TriggerVariables
    void Trigger(std::initializer_list<RelationEntry> entries);
};

template <>
class RelationBuilder<ITEM_WRITE_AS_ONE_RELATION> : public ItemBuilder<IDDWriteAsOneRelation> {
public:
    using ItemBuilder::ItemBuilder;
    // Members: new DDWriteAsOneMemberList, Members putref; per entry that resolves: new
    // DDWriteAsOneMember, Reference putref, Members get, Add(member, 0, 0)
    void Members(std::initializer_list<RelationEntry> entries);
};

using RefreshBuilder = RelationBuilder<ITEM_REFRESH_RELATION>;
using UnitBuilder = RelationBuilder<ITEM_UNIT_RELATION>;
using WriteAsOneBuilder = RelationBuilder<ITEM_WRITE_AS_ONE_RELATION>;

}  // namespace qz::component
