// Dispatch of compute requests and method runs to the named item's builder or body.
#pragma once
#include "frame/model.h"

namespace qz::component {

#include "frame/names.inc"

// Each runs the builder of the identifier equal to Name (exact, case-sensitive) on Obj and answers
// Obj with a reference for the caller. A name that matches
// nothing runs nothing and answers Obj unchanged. A failing builder leaves Obj as it was.
ComPtr<IDDVariable> DispatchVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDVariable*& Obj);
ComPtr<IDDCommand> DispatchCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDCommand*& Obj);
ComPtr<IDDMenu> DispatchMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDMenu*& Obj);
ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDEditDisplay*& Obj);
ComPtr<IDDMethod> DispatchMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDMethod*& Obj);
ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDRefreshRelation*& Obj);
ComPtr<IDDUnitRelation> DispatchUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDUnitRelation*& Obj);
ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDWriteAsOneRelation*& Obj);
ComPtr<IDDArray> DispatchArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDArray*& Obj);
ComPtr<IDDCollection> DispatchCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDCollection*& Obj);

// Runs the body of the method named Name with the caller's own Name, Obj and InAbort.
void DispatchMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort);

}  // namespace qz::component
