// Builder of the selector of a cutoff: its values are the element indexes of the cutoff array.
#include "items/builders.h"

namespace qz::component::vars {

// The handling is set before the class.
void cutoff_code(VarBuilder& v) {
    v.Label(u"Cutoff typ|fr|Type coupure|de|Abschaltart|kt|kaltutoohu taipu");
    v.IndexType(u"cutoff_array");
    v.Handling(ReadWrite);
    v.Classes({CLASS_LOCAL});
}

}  // namespace qz::component::vars
