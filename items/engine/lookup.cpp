// Build-time look-ups shared by the builders.
#include "items/engine/lookup.h"

#include "frame/constants.h"
#include "items/engine/texts.h"
#include "platform/runtime.h"

namespace qz::component {

#include "frame/names.inc"

// Turns identifiers into frame objects while items are built: a reference made from a name and
// kind is resolved by the kernel, and the result's item view leads on to elements and members. The
// array look-ups stack: ResolveArrayElement finds the element, FindArrayMember steps from it to a
// member, ResolveArrayMemberItem checks that member's kind and ResolveArrayMember passes on just
// the reference. A missing element or member comes back as an empty pointer plus a message, while
// the results of frame calls go through Check.
ComPtr<IDDItemRef> NewItemRef(std::u16string_view name, int32_t kind) {
    ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
    Check(ref->Init(BStr(name), kind));
    return ref;
}

Variant CurrentValue(IDDKernel* kernel, std::u16string_view variable) {
    ComPtr<IDDItemRef> ref = NewItemRef(variable, ITEM_VARIABLE);
    Variant value;
    Check(Required(kernel, &IDDKernel::ResolveVariable, ref.get())->get_Value(&value));
    return value;
}

ComPtr<IDDItem> ArrayItem(IDDKernel* kernel, std::u16string_view array) {
    ComPtr<IDDItemRef> ref = NewItemRef(array, ITEM_ARRAY);
    // The resolved array is a temporary that lives until the whole expression is done, so the raw
    // pointer taken from it stays valid for the outer call.
    return Required(Required(kernel, &IDDKernel::ResolveArray, ref.get()).get(), &IDDArray::get_Item);
}

ComPtr<IDDItem> ResolveArrayElement(IDDKernel* kernel, IDDComponentModel* componentModel, std::u16string_view array,
                                    const ElementIndex& index, const SourcePosition& at) {
    ComPtr<IDDItem> item = ArrayItem(kernel, array);
    // IndexConstant(3) has an empty variable name and gives the 16-bit 3 without a kernel call;
    // IndexValueOf reads its variable anew on each look-up.
    Variant value = index.variable.empty() ? index.constant : CurrentValue(kernel, index.variable);
    ComPtr<IDDArray> view = Required(item.get(), &IDDItem::get_Array);
    ComPtr<IDDItem> element;
    Check(kernel->ResolveElement(view.get(), value, element.put()));
    // A successful call that leaves element empty is the not-found case, and it is reported here,
    // not raised as an error.
    if (!element) WriteSourcePositionMessage(componentModel, at, texts::EvaluatesToNothing);
    return element;
}

namespace {
constexpr ItemKind kVariableOnly[] = {ITEM_VARIABLE};

// Kind get of the member's reference, as the kinds say; true when one of them matches.
bool Accepts(IDDItemRef* memberRef, const MemberKinds& kinds) {
    int32_t kind = -1;
    bool accepted = false;
    for (size_t i = 0; i < kinds.accepted.size(); ++i) {
        // The first pass reads the kind whatever readEach says, so no comparison sees the initial
        // -1. The loop does not stop at a match: with four kinds and readEach set there are four
        // reads even when the first kind fits.
        if (i == 0 || kinds.readEach) Check(memberRef->get_Kind(&kind));
        accepted = accepted || kind == kinds.accepted[i];
    }
    return accepted;
}
}  // namespace

const MemberKinds VariableMember = {kVariableOnly, texts::MustEvaluateToVariable};
const MemberKinds VariablesMember = {kVariableOnly, texts::MustEvaluateToVariables};

ComPtr<IDDItem> FindArrayMember(IDDKernel* kernel, IDDComponentModel* componentModel, std::u16string_view array,
                                const ElementIndex& index, std::u16string_view member, const SourcePosition& at) {
    ComPtr<IDDItem> found = ResolveArrayElement(kernel, componentModel, array, index, at);
    if (found) {
        ComPtr<IDDCollection> collection = Required(found.get(), &IDDItem::get_Collection);
        ComPtr<IDDItem> resolved;
        Check(kernel->ResolveMember(collection.get(), Variant::Str(BStr(member)), resolved.put()));
        // Replaces the element with its member, or with nothing when the member is missing.
        // Without this a missing member would return the element itself, and the test below would
        // not catch it.
        found = resolved;
    }
    if (!found) WriteSourcePositionMessage(componentModel, at, texts::EvaluatesToNothing);
    return found;
}

ResolvedMember ResolveArrayMemberItem(IDDKernel* kernel, IDDComponentModel* componentModel, std::u16string_view array,
                                      const ElementIndex& index, std::u16string_view member, const SourcePosition& at,
                                      const MemberKinds& kinds) {
    ComPtr<IDDItem> found = FindArrayMember(kernel, componentModel, array, index, member, at);
    // The messages are already written, so an empty pair is enough; item and ref are either both
    // set or both empty.
    if (!found) return {};
    ComPtr<IDDItemRef> memberRef = Required(found.get(), &IDDItem::get_ItemRef);
    if (!Accepts(memberRef.get(), kinds)) {
        WriteSourcePositionMessage(componentModel, at, kinds.refused);
        return {};
    }
    return {found, memberRef};
}

ComPtr<IDDItemRef> ResolveArrayMember(IDDKernel* kernel, IDDComponentModel* componentModel, std::u16string_view array,
                                      const ElementIndex& index, std::u16string_view member, const SourcePosition& at,
                                      const MemberKinds& kinds) {
    // Missing and refused members look the same to the caller, an empty reference; just the
    // message tells them apart.
    return ResolveArrayMemberItem(kernel, componentModel, array, index, member, at, kinds).ref;
}

ComPtr<IDDItem> ResolveCollectionMember(IDDKernel* kernel, IDDComponentModel* componentModel,
                                        std::u16string_view collection, std::u16string_view member,
                                        const SourcePosition& at) {
    ComPtr<IDDItemRef> ref = NewItemRef(collection, ITEM_COLLECTION);
    ComPtr<IDDCollection> resolved = Required(kernel, &IDDKernel::ResolveCollection, ref.get());
    ComPtr<IDDItem> item = Required(resolved.get(), &IDDCollection::get_Item);
    // The search runs on the Collection view of the collection's item, not on the object that
    // ResolveCollection returned.
    ComPtr<IDDCollection> view = Required(item.get(), &IDDItem::get_Collection);
    ComPtr<IDDItem> found;
    Check(kernel->ResolveMember(view.get(), Variant::Str(BStr(member)), found.put()));
    if (!found) WriteSourcePositionMessage(componentModel, at, texts::EvaluatesToNothing);
    return found;
}

}  // namespace qz::component
