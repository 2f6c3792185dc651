// The frame calls that register one item: new item object, new reference, Init, the optional
// registration list, ItemRef, then the item's view added to the component model's collection.
#pragma once
#include <string_view>

#include "frame/model.h"
#include "platform/runtime.h"

namespace qz::frame {

// Calls: new item, new DDItemRef, Init(name, kind), [list Add(ref, 0, 0)], ItemRef putref,
// ComponentModel.Items get, Item get, collection Add(view). A list the kind uses but that is
// missing, or a missing component model, ends it with "object not set" where it is first used.
template <class I>
void RegisterItemCalls(IDDComponentModel* componentModel, const GUID& itemClass, std::u16string_view name, int32_t kind,
                       bool usesList, IDDItemRefList* list) {
    ComPtr<I> item = CreateInstance<I>(itemClass);
    ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
    Check(ref->Init(BStr(name), kind));
    if (usesList) {
        if (!list) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
        Check(list->Add(ref.get(), 0, 0));
    }
    Check(item->putref_ItemRef(ref.get()));
    if (!componentModel) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
    ComPtr<IDDItemCollection> items;
    Check(componentModel->get_Items(items.put()));
    ComPtr<IDDItem> view;
    Check(item->get_Item(view.put()));
    if (!items) Throw(CTL_E_OBJECTNOTSET, u"RegisterItem");
    Check(items->Add(view.get()));
}

}  // namespace qz::frame
