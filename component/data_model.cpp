// The data-model operations.
#include "component/data_model.h"

#include "component/dispatch.h"
#include "component/registration.h"

namespace qz::component {

namespace {
using RegisterFn = void (*)(IDDComponentModel*, IDDItemRefList*, IDDItemRefList*);

HRESULT Register(RegisterFn fn, IDDComponentModel* cm, IDDItemRefList* commands, IDDItemRefList* relations) {
    return Guard([&] { fn(cm, commands, relations); });
}

// Clears the result, dispatches with the caller's own Name and Obj, answers what the dispatch answers.
template <class I, class Fn>
HRESULT Compute(Fn dispatch, IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, I** Obj, I** result) {
    if (!Name || !Obj || !result) return E_POINTER;
    *result = nullptr;
    return Guard([&] { *result = dispatch(Kernel, ComponentModel, *Name, *Obj).detach(); });
}
}  // namespace

HRESULT DDDataModel::GetCompilerAttrs(ICollection** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guard([&] { *result = NewCollection().detach(); });
}

HRESULT DDDataModel::InitVariables(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterVariables, cm, c, r); }
HRESULT DDDataModel::InitCommands(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterCommands, cm, c, r); }
HRESULT DDDataModel::InitCollections(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterCollections, cm, c, r); }
HRESULT DDDataModel::InitMenus(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterMenus, cm, c, r); }
HRESULT DDDataModel::InitEditDisplays(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterEditDisplays, cm, c, r); }
HRESULT DDDataModel::InitMethods(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterMethods, cm, c, r); }
HRESULT DDDataModel::InitRelations(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterRelations, cm, c, r); }
HRESULT DDDataModel::InitArrays(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterArrays, cm, c, r); }

HRESULT DDDataModel::ComputeArrayAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDArray** o, IDDArray** r) { return Compute(DispatchArrayAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeCmdAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDCommand** o, IDDCommand** r) { return Compute(DispatchCmdAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeCollectionAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDCollection** o, IDDCollection** r) { return Compute(DispatchCollectionAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeEditDisplayAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDEditDisplay** o, IDDEditDisplay** r) { return Compute(DispatchEditDisplayAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeMenuAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDMenu** o, IDDMenu** r) { return Compute(DispatchMenuAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeMethodAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDMethod** o, IDDMethod** r) { return Compute(DispatchMethodAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeRefreshSpecifier(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDRefreshRelation** o, IDDRefreshRelation** r) { return Compute(DispatchRefreshSpecifier, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeUnitSpecifier(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDUnitRelation** o, IDDUnitRelation** r) { return Compute(DispatchUnitSpecifier, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeVarAttrs(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDVariable** o, IDDVariable** r) { return Compute(DispatchVarAttrs, k, cm, n, o, r); }
HRESULT DDDataModel::ComputeWriteAsOneSpecifier(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDWriteAsOneRelation** o, IDDWriteAsOneRelation** r) { return Compute(DispatchWriteAsOneSpecifier, k, cm, n, o, r); }

// The same operation as ComputeVarAttrs, called directly.
HRESULT DDDataModel::ComputeVarType(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDVariable** o, IDDVariable** r) { return ComputeVarAttrs(k, cm, n, o, r); }

HRESULT DDDataModel::ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) {
    if (!Name || !Obj || !InAbort) return E_POINTER;
    return Guard([&] { DispatchMethodBody(Kernel, ComponentModel, *Name, *Obj, *InAbort); });
}

// Validity is an attribute that builders set; both questions answer True.
HRESULT DDDataModel::ComputeMethodValidity(IDDKernel*, IDDComponentModel*, BStr*, IDDMethod**, VARIANT_BOOL* result) {
    if (!result) return E_POINTER;
    *result = VARIANT_TRUE;
    return S_OK;
}
HRESULT DDDataModel::ComputeVarValidity(IDDKernel*, IDDComponentModel*, BStr*, IDDVariable**, VARIANT_BOOL* result) {
    if (!result) return E_POINTER;
    *result = VARIANT_TRUE;
    return S_OK;
}

}  // namespace qz::component
