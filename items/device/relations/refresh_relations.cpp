// Builders of the refresh relations of the process variables and the setup: which variables the
// frame reads again after a unit, an assignment of PV, SV or TV, or a setup value is written.
#include "items/device/relations/relation_form.h"

namespace qz::component::relations {

// Ties a write of the flow unit to the unit of the total. mtot_digital_units is in turn the unit
// variable of mtot_units_relation, which names the values given in it.
void mass_flow_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"mtot_digital_units"});
    r.Trigger({u"mass_flow_digital_units"});
}

void vol_flow_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"vtot_digital_units"});
    r.Trigger({u"vol_flow_digital_units"});
}

void pv_refresh_relation(RefreshBuilder& r) {
    namespace f = relation_form;
    // Index 1 stands for PV. The cited lines jump from 324 to 326 at ma_1_cutoff, which is a plain
    // name and carries no position.
    r.Refresh({f::Dynamic(1, u"ANALOG_DAMPING", 324, 29), u"ma_1_cutoff", f::Dynamic(1, u"RANGE_UNITS", 326, 29),
               f::Dynamic(1, u"UPPER_RANGE_VALUE", 327, 29), f::Dynamic(1, u"LOWER_RANGE_VALUE", 328, 29), u"pv_disp1"});
    r.Trigger({u"primary_variable_code"});
}

void sv_refresh_relation(RefreshBuilder& r) {
    namespace f = relation_form;
    r.Refresh({f::Dynamic(2, u"ANALOG_DAMPING", 337, 29), f::Dynamic(2, u"RANGE_UNITS", 339, 29),
               f::Dynamic(2, u"UPPER_RANGE_VALUE", 340, 29), f::Dynamic(2, u"LOWER_RANGE_VALUE", 341, 29)});
    r.Trigger({u"secondary_variable_code"});
}

// Reads the same four members of index 3 as fo_scaling_refresh_relation, but after a new
// assignment of TV. A member added to one list probably belongs in the other, with its own
// position.
void tv_refresh_relation(RefreshBuilder& r) {
    namespace f = relation_form;
    r.Refresh({f::Dynamic(3, u"HZFREQ", 348, 29), f::Dynamic(3, u"HZRATE", 349, 29),
               f::Dynamic(3, u"PULSES_UNIT", 350, 29), f::Dynamic(3, u"UNITS_PULSE", 351, 29)});
    r.Trigger({u"tertiary_variable_code"});
}

void flocal_relation(RefreshBuilder& r) {
    r.Refresh({u"mass_flow_upper_sensor_limit", u"mass_flow_lower_sensor_limit", u"mass_flow_minimum_span",
               u"vol_flow_upper_sensor_limit", u"vol_flow_lower_sensor_limit", u"vol_flow_minimum_span"});
    // Either of the two variables is a trigger, and both share the one list of six limits and
    // spans.
    r.Trigger({u"flocal", u"fcf"});
}

void pv_unit_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"ma_1_cutoff"});
    // The trigger is whichever unit belongs to PV, so it is given as a member of index 1 and not
    // as a fixed variable. zov_pv_unit_relation ties ma_1_cutoff to the same unit.
    r.Trigger({relation_form::Dynamic(1, u"DIGITAL_UNITS", 369, 26)});
}

void fo_scaling_refresh_relation(RefreshBuilder& r) {
    namespace f = relation_form;
    r.Refresh({f::Dynamic(3, u"HZFREQ", 383, 29), f::Dynamic(3, u"HZRATE", 384, 29),
               f::Dynamic(3, u"PULSES_UNIT", 385, 29), f::Dynamic(3, u"UNITS_PULSE", 386, 29)});
    r.Trigger({u"fo_scaling_method"});
}

void sens_type_code_relation(RefreshBuilder& r) {
    // The sensor limits are not named here. flocal_relation ties them to flocal and fcf, two of
    // the variables read again by this relation.
    r.Refresh({u"flocal", u"fcf", u"DCoef", u"DT"});
    r.Trigger({u"sens_type_code"});
}

void varGas_Standard_refresh_relation(RefreshBuilder& r) {
    r.Refresh({u"varGas_Standard_Volume_Cutoff"});
    r.Trigger({u"varGas_Standard_Volume_Flow_Unit"});
}

}  // namespace qz::component::relations
