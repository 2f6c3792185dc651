// The data-model operations.
#include "component/data_model.h"

#include "component/dispatch.h"
#include "component/registration.h"

namespace qz::component {

namespace {
using RegisterFn = void (*)(IDDComponentModel*, IDDItemRefList*, IDDItemRefList*);

// Refuses a request with a missing argument before anything runs: E_POINTER naming it.
HRESULT RefuseMissing(const char16_t* argument) {
    SetErrorInfo({E_POINTER, u"DDDataModel", u"the argument " + std::u16string(argument) + u" is Nothing"});
    return E_POINTER;
}

// The component model is always needed; a registration list only by the kinds that fill it.
HRESULT Register(RegisterFn fn, IDDComponentModel* cm, IDDItemRefList* commands, IDDItemRefList* relations,
                 bool needsCommands = false, bool needsRelations = false) {
    if (!cm) return RefuseMissing(u"ComponentModel");
    if (needsCommands && !commands) return RefuseMissing(u"CommandList");
    if (needsRelations && !relations) return RefuseMissing(u"RelationList");
    return GuardAs(kProjectName, [&] { fn(cm, commands, relations); });
}

// The first of Kernel, ComponentModel, Name, Obj and the object in Obj (which every builder and
// body uses) that is missing, or null when all are there.
template <class I>
const char16_t* MissingInRequest(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, I** Obj) {
    if (!Kernel) return u"Kernel";
    if (!ComponentModel) return u"ComponentModel";
    if (!Name) return u"Name";
    if (!Obj || !*Obj) return u"Obj";
    return nullptr;
}

// Clears the result, dispatches with the caller's own Name and Obj, answers what the dispatch answers.
template <class I, class Fn>
HRESULT ComputeThrough(Fn dispatch, IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, I** Obj, I** result) {
    if (!result) return RefuseMissing(u"result");
    *result = nullptr;
    if (const char16_t* missing = MissingInRequest(Kernel, ComponentModel, Name, Obj)) return RefuseMissing(missing);
    return GuardAs(kProjectName, [&] { *result = dispatch(Kernel, ComponentModel, *Name, *Obj).detach(); });
}

// Validity is an attribute that builders set; both questions answer True for any well-formed request.
template <class I>
HRESULT Validity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, I** Obj, VARIANT_BOOL* result) {
    if (!result) return RefuseMissing(u"result");
    *result = VARIANT_FALSE;
    if (const char16_t* missing = MissingInRequest(Kernel, ComponentModel, Name, Obj)) return RefuseMissing(missing);
    *result = VARIANT_TRUE;
    return S_OK;
}
}  // namespace

HRESULT DDDataModel::GetCompilerAttrs(ICollection** result) {
    if (!result) return RefuseMissing(u"result");
    *result = nullptr;
    return GuardAs(kProjectName, [&] { *result = NewCollection().detach(); });
}

HRESULT DDDataModel::InitVariables(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterVariables, cm, c, r); }
HRESULT DDDataModel::InitCommands(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterCommands, cm, c, r, true); }
HRESULT DDDataModel::InitCollections(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterCollections, cm, c, r); }
HRESULT DDDataModel::InitMenus(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterMenus, cm, c, r); }
HRESULT DDDataModel::InitEditDisplays(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterEditDisplays, cm, c, r); }
HRESULT DDDataModel::InitMethods(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterMethods, cm, c, r); }
HRESULT DDDataModel::InitRelations(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterRelations, cm, c, r, false, true); }
HRESULT DDDataModel::InitArrays(IDDComponentModel* cm, IDDItemRefList* c, IDDItemRefList* r) { return Register(RegisterArrays, cm, c, r); }

#define QZ_KIND(K, Value, KindName, I, Class, Op, Dispatch, List, Builder, Namespace)                      \
    HRESULT DDDataModel::Op(IDDKernel* k, IDDComponentModel* cm, BStr* n, I** o, I** r) { \
        return ComputeThrough(Dispatch, k, cm, n, o, r);                                                            \
    }
#include "frame/kinds.def"
#undef QZ_KIND

// The same operation as ComputeVarAttrs, called directly.
HRESULT DDDataModel::ComputeVarType(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDVariable** o, IDDVariable** r) { return ComputeVarAttrs(k, cm, n, o, r); }

HRESULT DDDataModel::ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) {
    if (!InAbort) return RefuseMissing(u"InAbort");
    if (const char16_t* missing = MissingInRequest(Kernel, ComponentModel, Name, Obj)) return RefuseMissing(missing);
    return GuardAs(kProjectName, [&] { DispatchMethodBody(Kernel, ComponentModel, *Name, *Obj, *InAbort); });
}

HRESULT DDDataModel::ComputeMethodValidity(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDMethod** o, VARIANT_BOOL* r) { return Validity(k, cm, n, o, r); }
HRESULT DDDataModel::ComputeVarValidity(IDDKernel* k, IDDComponentModel* cm, BStr* n, IDDVariable** o, VARIANT_BOOL* r) { return Validity(k, cm, n, o, r); }

}  // namespace qz::component
