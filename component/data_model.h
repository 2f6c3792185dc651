// The data-model class: a thin shell that hands each operation to registration or dispatch.
#pragma once
#include "component/module.h"
#include "frame/model.h"
#include "platform/object.h"

namespace qz::component {

#include "frame/names.inc"

// Every operation but GetTypeInfoCount refuses a missing required argument with E_POINTER and
// error information naming it, before any work starts. Registration and dispatch then run inside
// GuardAs under the project's name.
class DDDataModel final : public Implements<DDDataModel, IDDDataModel, _DDDataModel> {
public:
    static constexpr const char* kClassName = "DDDataModel";
    // The live-object ledger's name of its class factory.
    static constexpr const char* kFactoryClassName = "DDDataModelFactory";

    // Reports that there is no type information; a null count is tolerated and still answers S_OK.
    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    // The result is cleared first, then receives a new collection whose reference passes to the
    // caller.
    HRESULT GetCompilerAttrs(ICollection** result) override;
    HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    // Needs CommandList as well as the component model, just as InitRelations needs RelationList;
    // the other Init operations let both lists be null.
    HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
    HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) override;
// Declares one compute operation per kind. Once result itself is known to be there it is set to
// null, so a refused request leaves no stale pointer behind; Obj must point to an existing object.
#define QZ_KIND(K, Value, KindName, I, Class, Op, Dispatch, List, Builder, Namespace) \
    HRESULT Op(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, I** Obj, I** result) override;
#include "frame/kinds.def"
#undef QZ_KIND
    // InAbort goes to the method body by reference and is not reset first, so the caller's value
    // reaches it.
    HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) override;
    // Answers True without looking the name up or running a builder; a missing argument other than
    // result itself leaves False.
    HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDMethod** Obj, VARIANT_BOOL* result) override;
    HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDVariable** Obj, IDDVariable** result) override;
    HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDVariable** Obj, VARIANT_BOOL* result) override;

private:
    // No method uses this member; it is held for its construction and destruction, which follow
    // the object's own lifetime.
    ModuleReference module_;
};

}  // namespace qz::component
