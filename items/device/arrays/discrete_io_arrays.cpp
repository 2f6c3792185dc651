// Builders of the discrete output and input setup arrays: one element each, index 0, that refers to
// the setup collection of output or input 1.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::arrays {

void do_setup(ArrayBuilder& a) {
    a.NewElements();
    a.Element(0, u"do_1_setup", ITEM_COLLECTION, tables::None);
}

void di_setup(ArrayBuilder& a) {
    a.NewElements();
    a.Element(0, u"di_1_setup", ITEM_COLLECTION, tables::None);
}

}  // namespace qz::component::arrays
