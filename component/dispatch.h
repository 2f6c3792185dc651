// Dispatch of compute requests and method runs to the named item's builder or body.
#pragma once
#include "frame/model.h"

namespace qz::component {

#include "frame/names.inc"

// One per kind (DispatchVarAttrs, DispatchCmdAttrs, ...): runs the builder of the identifier equal
// to Name (exact, case-sensitive) on Obj and answers Obj with a reference for the caller. A name
// that matches nothing runs nothing and answers Obj unchanged. A failing builder leaves Obj as it was.
#define QZ_KIND(K, Value, KindName, I, Class, Op, Dispatch, List, Builder, Namespace) \
    ComPtr<I> Dispatch(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, I*& Obj);
#include "frame/kinds.def"
#undef QZ_KIND

// Runs the body of the method named Name with the caller's own Name, Obj and InAbort.
void DispatchMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace qz::component
