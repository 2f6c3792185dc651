// Build-time look-ups that builders of every kind share: another variable's current value, an
// array by its identifier, and array[index].MEMBER with the messages of a failed reference.
#pragma once
#include <span>
#include <string_view>

#include "frame/model.h"
#include "items/engine/source_position.h"
#include "items/engine/texts.h"
#include "platform/com_ptr.h"
#include "platform/variant.h"

namespace qz::component {

// A new DDItemRef initialised with the identifier and kind.
ComPtr<frame::IDDItemRef> NewItemRef(std::u16string_view name, int32_t kind);

// New DDItemRef, Init(variable, ITEM_VARIABLE), ResolveVariable, Value get: the value now.
Variant CurrentValue(frame::IDDKernel* kernel, std::u16string_view variable);

// New DDItemRef, Init(array, ITEM_ARRAY), ResolveArray, Item get: the array's item view.
ComPtr<frame::IDDItem> ArrayItem(frame::IDDKernel* kernel, std::u16string_view array);

// The index of an element reference: a constant, or another variable's current value, read (with
// CurrentValue) after the array's Item and before its Array view.
struct ElementIndex {
    ElementIndex(Variant value) : constant(std::move(value)) {}
    ElementIndex(Variant value, std::u16string_view name) : constant(std::move(value)), variable(name) {}
    Variant constant;
    std::u16string_view variable;  // empty: the constant
};
inline ElementIndex IndexConstant(int16_t value) { return {Variant::I2(value)}; }
inline ElementIndex IndexValueOf(std::u16string_view variable) { return {Variant(), variable}; }

// New DDItemRef, Init(array, ITEM_ARRAY), ResolveArray, Item get, [the index variable's value],
// Array get, ResolveElement(index): the element's item, or nothing with the message "reference
// evaluates to Nothing" written at the reference's position.
ComPtr<frame::IDDItem> ResolveArrayElement(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel,
                                           std::u16string_view array, const ElementIndex& index, const SourcePosition& at);

// array[index].MEMBER: the element (as above), its Collection, ResolveMember: the member's item.
// Nothing, with the message, where the element or the member is missing (twice when the element is).
ComPtr<frame::IDDItem> FindArrayMember(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel,
                                       std::u16string_view array, const ElementIndex& index, std::u16string_view member,
                                       const SourcePosition& at);

// The kinds a resolved member may have where it is used, compared in this order, and the message for
// any other kind. The member's Kind is read once, or anew for each comparison where `readEach` says so.
struct MemberKinds {
    std::span<const frame::ItemKind> accepted;
    std::u16string_view refused;
    bool readEach = false;
};
// A variable only, as a command's data item takes it ("... must evaluate to variable").
extern const MemberKinds VariableMember;
// A variable only, in the wording of relations and edit displays ("... must evaluate to variables").
extern const MemberKinds VariablesMember;

// A member found of an accepted kind: its item and the item reference read from it.
struct ResolvedMember {
    ComPtr<frame::IDDItem> item;
    ComPtr<frame::IDDItemRef> ref;
};

// array[index].MEMBER of an accepted kind: the member found (as above); then its ItemRef and Kind.
// Nothing, with the message, where the element or the member is missing (twice when the element
// is) or the member's kind is refused.
ResolvedMember ResolveArrayMemberItem(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel,
                                      std::u16string_view array, const ElementIndex& index,
                                      std::u16string_view member, const SourcePosition& at, const MemberKinds& kinds);
// The same, as the member's item reference.
ComPtr<frame::IDDItemRef> ResolveArrayMember(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel,
                                             std::u16string_view array, const ElementIndex& index,
                                             std::u16string_view member, const SourcePosition& at,
                                             const MemberKinds& kinds = VariableMember);

// New DDItemRef, Init(collection, ITEM_COLLECTION), ResolveCollection, Item get, Collection get,
// ResolveMember: the member's item, of whatever kind, or nothing with the message "reference
// evaluates to Nothing" written once at the reference's position.
ComPtr<frame::IDDItem> ResolveCollectionMember(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel,
                                               std::u16string_view collection, std::u16string_view member,
                                               const SourcePosition& at);

}  // namespace qz::component
