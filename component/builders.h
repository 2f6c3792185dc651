// The builder objects handed to item builders: the request's kernel, component model and item
// object, with the frame-call patterns that builders share.
#pragma once
#include "frame/constants.h"
#include "frame/model.h"
#include "items/engine/array_builder.h"
#include "items/engine/cmd_builder.h"
#include "items/engine/collection_builder.h"
#include "items/engine/item_builder.h"
#include "items/engine/var_builder.h"
#include "platform/com_ptr.h"

namespace qz::component {

#include "frame/names.inc"

class MenuBuilder : public ItemBuilder<IDDMenu> {
    using ItemBuilder::ItemBuilder;
};
class EditDisplayBuilder : public ItemBuilder<IDDEditDisplay> {
    using ItemBuilder::ItemBuilder;
};
class MethodBuilder : public ItemBuilder<IDDMethod> {
    using ItemBuilder::ItemBuilder;
};

template <ItemKind Kind>
struct RelationInterface;
template <>
struct RelationInterface<ITEM_REFRESH_RELATION> { using type = IDDRefreshRelation; };
template <>
struct RelationInterface<ITEM_UNIT_RELATION> { using type = IDDUnitRelation; };
template <>
struct RelationInterface<ITEM_WRITE_AS_ONE_RELATION> { using type = IDDWriteAsOneRelation; };

template <ItemKind Kind>
class RelationBuilder : public ItemBuilder<typename RelationInterface<Kind>::type> {
    using ItemBuilder<typename RelationInterface<Kind>::type>::ItemBuilder;
};
using RefreshBuilder = RelationBuilder<ITEM_REFRESH_RELATION>;
using UnitBuilder = RelationBuilder<ITEM_UNIT_RELATION>;
using WriteAsOneBuilder = RelationBuilder<ITEM_WRITE_AS_ONE_RELATION>;

// One run of a method body: the run's arguments as the body receives them.
class MethodRun {
public:
    MethodRun(IDDKernel* kernel, IDDComponentModel* componentModel, BStr& name, IDDItem** obj, VARIANT_BOOL* inAbort)
        : kernel_(kernel), componentModel_(componentModel), name_(name), obj_(obj), inAbort_(inAbort) {}
    IDDKernel* Kernel() const { return kernel_.get(); }
    IDDComponentModel* ComponentModel() const { return componentModel_.get(); }
    BStr& Name() const { return name_; }
    IDDItem** Obj() const { return obj_; }
    bool InAbort() const { return inAbort_ && *inAbort_ != VARIANT_FALSE; }

private:
    ComPtr<IDDKernel> kernel_;
    ComPtr<IDDComponentModel> componentModel_;
    BStr& name_;
    IDDItem** obj_;
    VARIANT_BOOL* inAbort_;
};

}  // namespace qz::component

#include "component/builder_declarations.h"
