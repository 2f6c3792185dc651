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
#include "items/engine/relation_builder.h"
#include "items/engine/var_builder.h"
#include "platform/com_ptr.h"

namespace qz::component {

#include "frame/names.inc"

}  // namespace qz::component

#include "items/catalogue/declarations.h"
