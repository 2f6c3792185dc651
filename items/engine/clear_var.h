// The resets with which every variable builder opens its class group and its handling group.
#pragma once
#include "frame/model.h"

namespace qz::component {

// Sets all thirteen class members of the set False, in ascending order. Kernel and
// ComponentModel are not used.
void ClearVarClass(frame::IDDKernel* Kernel, frame::IDDComponentModel* ComponentModel, frame::IDDClassSet* ClassSet);

// Sets both handlings of the variable False, write first. Kernel and ComponentModel are not used.
void ClearVarHandling(frame::IDDKernel* Kernel, frame::IDDComponentModel* ComponentModel, frame::IDDVariable* Var);

}  // namespace qz::component
