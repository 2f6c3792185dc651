// Builders of the setup collections of discrete output 1 and discrete input 1: each member carries
// the label of the variable it names.
#include "items/builders.h"
#include "items/device/variables/discrete_io_texts.h"

namespace qz::component::collections {

void do_1_setup(CollectionBuilder& c) {
    c.Label(u"DO1 Setup|de|Binär 1 Einstellung|fr|Config STOR 1");
    c.NewMembers();
    c.Member(u"ASSIGNMENT", u"do1_assignment", discrete_io_texts::DoAssignmentLabel);
    c.Member(u"DISCRETE_STATE", u"do1_state", discrete_io_texts::DoStateLabel);
    c.Member(u"POLARITY", u"do1_polarity", discrete_io_texts::DoPolarityLabel);
    c.Member(u"FAULT", u"do1_FaultIndication", discrete_io_texts::DoFaultLabel);
}

void di_1_setup(CollectionBuilder& c) {
    c.Label(u"DI1 Setup|fr|Config ETOR1|de|DI1 Setup");
    c.NewMembers();
    c.Member(u"DISCRETE_STATE", u"di1_state", discrete_io_texts::DiStateLabel);
    c.Member(u"POLARITY", u"di1_polarity", discrete_io_texts::DiPolarityLabel);
}

}  // namespace qz::component::collections
