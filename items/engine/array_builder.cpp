// The array builder's frame-call patterns.
#include "items/engine/array_builder.h"

#include "items/engine/lookup.h"
#include "platform/runtime.h"

namespace qz::component {

// Gives a reference array its label and fills it with elements. NewElements has to run before the
// first element is added, because Append fetches the list from the array each time; running it
// again later puts an empty list in place of the filled one. Element and ElementFrom differ only
// in where the reference comes from: a name, or an element of another array.
void ArrayBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }

void ArrayBuilder::NewElements() {
    ComPtr<IDDArrayElementList> list = CreateInstance<IDDArrayElementList>(clsid::DDArrayElementList);
    Check(Obj()->putref_Elements(list.get()));
}

void ArrayBuilder::Element(int16_t index, std::u16string_view target, ItemKind kind, std::u16string_view description) {
    ComPtr<IDDArrayElement> element = NewElement(index);
    Check(element->putref_Reference(NewItemRef(target, kind).get()));
    Append(element.get(), description);
}

// Two indexes are involved: index is the element's own place in this array, while at selects the
// element in the source array. With index 2 and at 5, the item behind element 5 of the source is
// referenced under 2.
void ArrayBuilder::ElementFrom(int16_t index, std::u16string_view array, const ElementIndex& at, const SourcePosition& position,
                               std::u16string_view description) {
    ComPtr<IDDArrayElement> element = NewElement(index);
    // An element that is not found is still appended, without a reference.
    if (ComPtr<IDDItem> found = ResolveArrayElement(Kernel(), ComponentModel(), array, at, position)) {
        ComPtr<IDDItemRef> ref;
        Check(found->get_ItemRef(ref.put()));
        Check(element->putref_Reference(ref.get()));
    }
    Append(element.get(), description);
}

ComPtr<IDDArrayElement> ArrayBuilder::NewElement(int16_t index) {
    ComPtr<IDDArrayElement> element = CreateInstance<IDDArrayElement>(clsid::DDArrayElement);
    Check(element->put_Index(index));
    return element;
}

void ArrayBuilder::Append(IDDArrayElement* element, std::u16string_view description) {
    Check(element->put_Description(BStr(description)));
    Check(element->put_Help(BStr::Empty()));
    Check(Required(Obj(), &IDDArray::get_Elements)->Add(element, 0, 0));
}

}  // namespace qz::component
