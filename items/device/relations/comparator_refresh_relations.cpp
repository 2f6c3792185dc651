// Builders of the refresh relations of the five process comparators: after a comparator's variable
// code is written, its type, setpoints and setpoint unit are read again; after its setpoint unit is
// written, its setpoints.
#include "items/device/relations/relation_form.h"

namespace qz::component::relations {

namespace comparator_refresh_relations {
namespace {

// The comparator's setpoint unit: the member SETPOINTUNITS of its collection.
RelationEntry SetpointUnits(std::u16string_view collection, int line, int column) {
    // The unit is reached as a member of the comparator's own collection, not by a plain variable
    // name. Line and column only say which place in the relation file a message about this entry
    // cites; they do not select the member.
    return RelatedCollectionMember(collection, u"SETPOINTUNITS", RelationFileAt(line, column));
}

}  // namespace
}  // namespace comparator_refresh_relations

// Keyed to a write of pc1_varcode. The setpoints are listed here although
// pc1_setpt_refresh_relation lists them too, because that relation is keyed to the unit and not to
// the variable code.
void pc1_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc1_type", u"pc1_setpointA", u"pc1_setpointB",
               comparator_refresh_relations::SetpointUnits(u"pc1_units", 157, 16)});
    r.Trigger({u"pc1_varcode"});
}

void pc2_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc2_type", u"pc2_setpointA", u"pc2_setpointB",
               comparator_refresh_relations::SetpointUnits(u"pc2_units", 166, 16)});
    r.Trigger({u"pc2_varcode"});
}

// The position is a literal that must follow the relation file, or messages cite the wrong place.
// These five relations lie nine lines apart there: 157, 166, 175, 184, 193.
void pc3_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc3_type", u"pc3_setpointA", u"pc3_setpointB",
               comparator_refresh_relations::SetpointUnits(u"pc3_units", 175, 16)});
    r.Trigger({u"pc3_varcode"});
}

void pc4_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc4_type", u"pc4_setpointA", u"pc4_setpointB",
               comparator_refresh_relations::SetpointUnits(u"pc4_units", 184, 16)});
    r.Trigger({u"pc4_varcode"});
}

void pc5_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc5_type", u"pc5_setpointA", u"pc5_setpointB",
               comparator_refresh_relations::SetpointUnits(u"pc5_units", 193, 16)});
    r.Trigger({u"pc5_varcode"});
}

// Here the unit is the trigger, where pc1_refresh_relation has it among the variables to read
// again. The two entries name the same member and differ only in the position cited, 157 there and
// 198 here.
void pc1_setpt_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc1_setpointA", u"pc1_setpointB"});
    r.Trigger({comparator_refresh_relations::SetpointUnits(u"pc1_units", 198, 13)});
}

void pc2_setpt_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc2_setpointA", u"pc2_setpointB"});
    r.Trigger({comparator_refresh_relations::SetpointUnits(u"pc2_units", 205, 13)});
}

void pc3_setpt_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc3_setpointA", u"pc3_setpointB"});
    r.Trigger({comparator_refresh_relations::SetpointUnits(u"pc3_units", 212, 13)});
}

void pc4_setpt_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc4_setpointA", u"pc4_setpointB"});
    r.Trigger({comparator_refresh_relations::SetpointUnits(u"pc4_units", 219, 13)});
}

// Last of the five setpoint relations, whose cited lines rise by seven: 198, 205, 212, 219, 226.
void pc5_setpt_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"pc5_setpointA", u"pc5_setpointB"});
    r.Trigger({comparator_refresh_relations::SetpointUnits(u"pc5_units", 226, 13)});
}

}  // namespace qz::component::relations
