// ClearVarClass and ClearVarHandling, shared by every variable builder.
#include "items/engine/clear_var.h"

namespace qz::component {

#include "frame/names.inc"

// ClearVarClass: Member(0..12) put False
void ClearVarClass(IDDKernel*, IDDComponentModel*, IDDClassSet* ClassSet) {
    for (int32_t index = 0; index < kClassCount; ++index) Check(ClassSet->put_Member(index, VARIANT_FALSE));
}

// ClearVarHandling: Handling(HANDLING_WRITE) put False, Handling(HANDLING_READ) put False
void ClearVarHandling(IDDKernel*, IDDComponentModel*, IDDVariable* Var) {
    Check(Var->put_Handling(HANDLING_WRITE, VARIANT_FALSE));
    Check(Var->put_Handling(HANDLING_READ, VARIANT_FALSE));
}

}  // namespace qz::component
