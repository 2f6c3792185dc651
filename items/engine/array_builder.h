// The array builder: the frame-call patterns that every reference-array builder shares.
#pragma once
#include <cstdint>
#include <string_view>

#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"
#include "platform/com_ptr.h"

namespace qz::component {

class ArrayBuilder : public ItemBuilder<IDDArray> {
public:
    using ItemBuilder::ItemBuilder;

    // Label: IDDArray.Label put
    void Label(std::u16string_view text);
    // NewElements: new DDArrayElementList, Elements putref (it replaces the list the array had)
    void NewElements();
    // Element: new DDArrayElement, Index put; new DDItemRef, Init(target, kind), Reference putref;
    // Description put, Help put ""; Elements get, Add(element, 0, 0)
    void Element(int16_t index, std::u16string_view target, ItemKind kind, std::u16string_view description);
    // ElementFrom: new DDArrayElement, Index put; ResolveArrayElement (with its message when nothing
    // is found); found: ItemRef get, Reference putref; Description put, Help put ""; Elements get,
    // Add(element, 0, 0)
    void ElementFrom(int16_t index, std::u16string_view array, const ElementIndex& at, const SourcePosition& position,
                     std::u16string_view description);

private:
    // NewElement: new DDArrayElement, Index put
    ComPtr<IDDArrayElement> NewElement(int16_t index);
    // Append: Description put, Help put ""; Elements get, Add(element, 0, 0)
    void Append(IDDArrayElement* element, std::u16string_view description);
};

}  // namespace qz::component
