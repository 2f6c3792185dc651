// Every builder the catalogue names, declared from the catalogue itself. Item files see these
// declarations, and compile with missing declarations as errors, so a builder defined under another
// name, signature or namespace than its catalogue row fails the build instead of going unbuilt.
#pragma once
// Included at the end of items/builders.h, after the builder types.

// The catalogue declares the builders weak, so one not written yet links as null.
#ifndef QZ_BUILDER_LINKAGE
#define QZ_BUILDER_LINKAGE
#endif

namespace qz::component {
namespace vars {
#define QZ_ITEM(n) void n(VarBuilder&) QZ_BUILDER_LINKAGE;
#define QZ_TWIN(n, plain)
#include "items/catalogue/variables.inc"
#undef QZ_TWIN
#undef QZ_ITEM
}  // namespace vars
namespace cmds {
#define QZ_ITEM(n) void n(CmdBuilder&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/commands.inc"
#undef QZ_ITEM
}  // namespace cmds
namespace menus {
#define QZ_ITEM(n) void n(MenuBuilder&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/menus.inc"
#undef QZ_ITEM
}  // namespace menus
namespace edit_displays {
#define QZ_ITEM(n) void n(EditDisplayBuilder&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/edit_displays.inc"
#undef QZ_ITEM
}  // namespace edit_displays
namespace methods {
#define QZ_ITEM(n) void n(MethodBuilder&) QZ_BUILDER_LINKAGE; void n(MethodRun&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/methods.inc"
#undef QZ_ITEM
}  // namespace methods
namespace arrays {
#define QZ_ITEM(n) void n(ArrayBuilder&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/arrays.inc"
#undef QZ_ITEM
}  // namespace arrays
namespace collections {
#define QZ_ITEM(n) void n(CollectionBuilder&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/collections.inc"
#undef QZ_ITEM
}  // namespace collections
namespace relations {
#define QZ_RELATION(n, kind) void n(RelationBuilder<kind>&) QZ_BUILDER_LINKAGE;
#include "items/catalogue/relations.inc"
#undef QZ_RELATION
}  // namespace relations
}  // namespace qz::component
