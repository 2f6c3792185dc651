// The builder objects handed to item builders: the request's kernel, component model and item
// object, with the frame-call patterns that builders share.
#pragma once
#include "frame/constants.h"
#include "frame/model.h"
#include "items/engine/array_builder.h"
#include "items/engine/cmd_builder.h"
#include "items/engine/collection_builder.h"
#include "items/engine/item_builder.h"
#include "items/engine/menu_builder.h"
#include "items/engine/method_run.h"
#include "items/engine/var_builder.h"
#include "platform/com_ptr.h"

namespace qz::component {

#include "frame/names.inc"

// Declared without a body, so a RelationBuilder for a kind with no specialization below stops the
// build.
template <ItemKind Kind>
struct RelationInterface;
template <>
struct RelationInterface<ITEM_REFRESH_RELATION> { using type = IDDRefreshRelation; };
template <>
struct RelationInterface<ITEM_UNIT_RELATION> { using type = IDDUnitRelation; };
template <>
struct RelationInterface<ITEM_WRITE_AS_ONE_RELATION> { using type = IDDWriteAsOneRelation; };

// Kind is part of the type, so the three aliases below are distinct types although they add
// nothing to ItemBuilder; the catalogue picks out relation builders by that parameter type. The
// inherited constructors keep the access they have in ItemBuilder, even though the using line sits
// in a private section.
template <ItemKind Kind>
class RelationBuilder : public ItemBuilder<typename RelationInterface<Kind>::type> {
    using ItemBuilder<typename RelationInterface<Kind>::type>::ItemBuilder;
};
using RefreshBuilder = RelationBuilder<ITEM_REFRESH_RELATION>;
using UnitBuilder = RelationBuilder<ITEM_UNIT_RELATION>;
using WriteAsOneBuilder = RelationBuilder<ITEM_WRITE_AS_ONE_RELATION>;

}  // namespace qz::component

#include "component/builder_declarations.h"
