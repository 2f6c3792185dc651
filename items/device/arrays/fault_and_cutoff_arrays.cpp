// Builders of the arrays that select an output's fault setup and a cutoff by code.
#include "items/builders.h"
#include "items/device/collections/cutoff_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::arrays {

// Indexed by output code; the discrete output and input share the frequency output's variables.
void fault_setup(ArrayBuilder& a) {
    a.NewElements();
    a.Element(0, u"ao_1_fault_setup", ITEM_COLLECTION, tables::None);
    a.Element(1, u"fo_fault_setup", ITEM_COLLECTION, tables::None);
    a.Element(2, u"dig_comm_fault_setup", ITEM_COLLECTION, tables::None);
    a.Element(4, u"do_fault_setup", ITEM_COLLECTION, tables::None);
    a.Element(5, u"di_fault_setup", ITEM_COLLECTION, tables::None);
}

void cutoff_array(ArrayBuilder& a) {
    a.NewElements();
    a.Element(0, u"analog_cutoff_one", ITEM_COLLECTION, cutoff_texts::AnalogCutoffOne);
    a.Element(1, u"mass_flow", ITEM_COLLECTION, u"Mass flo|fr|Débit massique|de|Massefluß");
    a.Element(2, u"vol_flow", ITEM_COLLECTION, u"Vol flo|fr|Débit volumique|de|Volumenfluß");
}

}  // namespace qz::component::arrays
