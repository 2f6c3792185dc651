// Registration of every item with the frame, kind by kind, in registration order.
#pragma once
#include "frame/model.h"

namespace qz::component {

#include "frame/names.inc"

// Takes any name without looking it up in the catalogue, and hands on no lists. That holds only
// while variables are a kind without a registration list; otherwise it would throw "object not
// set".
void RegisterVariable(IDDComponentModel* ComponentModel, const BStr& Name);
// Stops at the first failing item by a throw; items added before it stay in the collection, as
// nothing here takes them back.
void RegisterVariables(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterCommands(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterMenus(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterEditDisplays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterMethods(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterRelations(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterArrays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);
void RegisterCollections(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList);

}  // namespace qz::component
