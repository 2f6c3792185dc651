// Builder of the milliamp output's cutoff collection: the cutoff, and the units of the quantity
// that is the primary variable when the collection is built.
#include "items/builders.h"
#include "items/device/arrays/device_variables.h"
#include "items/device/collections/cutoff_texts.h"

namespace qz::component::collections {

void analog_cutoff_one(CollectionBuilder& c) {
    c.Label(cutoff_texts::AnalogCutoffOne);
    c.NewMembers();
    c.Member(u"DIGITAL_CUTOFF", u"ma_1_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu");
    c.MemberFrom(u"DIGITAL_UNITS", u"dynamic_variables", IndexConstant(1), u"DIGITAL_UNITS", VariablesFileAt(4121, 41),
                 u"Unit|fr|Unité|de|Phys.Einheit");
}

}  // namespace qz::component::collections
