// The request that every item builder works in: kernel, component model and the item object.
#pragma once
#include "frame/constants.h"
#include "frame/model.h"
#include "platform/com_ptr.h"

namespace qz::component {

#include "frame/names.inc"

// What every builder of one item kind works with during one request.
template <class I>
class ItemBuilder {
public:
    ItemBuilder(IDDKernel* kernel, IDDComponentModel* componentModel, I* obj)
        : kernel_(kernel), componentModel_(componentModel), obj_(obj) {}
    IDDKernel* Kernel() const { return kernel_.get(); }
    IDDComponentModel* ComponentModel() const { return componentModel_.get(); }
    I* Obj() const { return obj_.get(); }

private:
    ComPtr<IDDKernel> kernel_;
    ComPtr<IDDComponentModel> componentModel_;
    ComPtr<I> obj_;
};

}  // namespace qz::component
