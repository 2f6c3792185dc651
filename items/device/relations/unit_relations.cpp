// Builders of the unit relations: each unit variable with the variables given in its unit.
#include "items/device/relations/relation_form.h"

namespace qz::component::relations {

// Eleven dependents: the nine that the density, gas and live zero flow relations also have in
// their own units, plus mass_flow_hzrate and var_live_zero. A variable missing from such a list is
// not tied to the unit by this relation.
void mass_flow_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"mass_flow_digital_units");
    u.Dependents({u"mass_flow_digital_value", u"mass_flow_digital_cutoff", u"mass_flow_upper_range_value",
                  u"mass_flow_lower_range_value", u"mass_flow_upper_range_value_1", u"mass_flow_lower_range_value_1",
                  u"mass_flow_upper_sensor_limit", u"mass_flow_lower_sensor_limit", u"mass_flow_minimum_span",
                  u"mass_flow_hzrate", u"var_live_zero"});
}

// The same pattern as for mass flow, with vol_flow_hzrate but without a live zero variable, so ten
// dependents. The sensor limits and the minimum span are also read again by flocal_relation after
// flocal or fcf is written.
void vol_flow_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"vol_flow_digital_units");
    u.Dependents({u"vol_flow_digital_value", u"vol_flow_digital_cutoff", u"vol_flow_upper_range_value",
                  u"vol_flow_lower_range_value", u"vol_flow_upper_range_value_1", u"vol_flow_lower_range_value_1",
                  u"vol_flow_upper_sensor_limit", u"vol_flow_lower_sensor_limit", u"vol_flow_minimum_span",
                  u"vol_flow_hzrate"});
}

void dens_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"dens_digital_units");
    u.Dependents({u"dens_digital_value", u"dens_digital_cutoff", u"dens_upper_range_value",
                  u"dens_lower_range_value", u"dens_upper_range_value_1", u"dens_lower_range_value_1",
                  u"dens_upper_sensor_limit", u"dens_lower_sensor_limit", u"dens_minimum_span"});
}

// Eight dependents, one fewer than density, because the temperature list has no cutoff.
// drive_units_relation has the same eight kinds of value.
void temp_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"temp_digital_units");
    u.Dependents({u"temp_digital_value", u"temp_upper_range_value", u"temp_lower_range_value",
                  u"temp_upper_range_value_1", u"temp_lower_range_value_1", u"temp_upper_sensor_limit",
                  u"temp_lower_sensor_limit", u"temp_minimum_span"});
}

// One unit variable serves both mtot_digital_value and minv_digital_value, so the two cannot be
// tied to different units here. mass_flow_refresh_relation reads this unit again after the mass
// flow unit is written.
void mtot_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"mtot_digital_units");
    u.Dependents({u"mtot_digital_value", u"minv_digital_value"});
}

void vtot_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"vtot_digital_units");
    u.Dependents({u"vtot_digital_value", u"vinv_digital_value"});
}

// The factor zero_pres_factor and static_pressure share the unit of the measured pressure, so they
// belong in this list although their names do not follow the pres_ pattern.
void pres_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"pres_digital_units");
    u.Dependents({u"zero_pres_factor", u"pres_digital_value", u"static_pressure"});
}

void drive_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"drive_digital_units");
    u.Dependents({u"drive_digital_value", u"drive_upper_range_value", u"drive_lower_range_value",
                  u"drive_upper_range_value_1", u"drive_lower_range_value_1", u"drive_upper_sensor_limit",
                  u"drive_lower_sensor_limit", u"drive_minimum_span"});
}

void board_temp_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"board_temp_units");
    u.Dependents({u"board_temp_cpb", u"case_temp"});
}

// The analog-output endpoints of PV and SV, then the analog values.
void analog_units_relation(UnitBuilder& u) {
    // A fixed variable holds the unit, while the first four dependents are reached through the
    // dynamic variables 1 and 2.
    u.UnitVariable(u"analog_units");
    u.Dependents({relation_form::Dynamic(1, u"LOWER_ENDPOINT_VALUE", 291, 28),
                  relation_form::Dynamic(1, u"UPPER_ENDPOINT_VALUE", 292, 28),
                  relation_form::Dynamic(2, u"LOWER_ENDPOINT_VALUE", 293, 28),
                  relation_form::Dynamic(2, u"UPPER_ENDPOINT_VALUE", 294, 28),
                  u"mass_flow_analog_value", u"temp_analog_value", u"dens_analog_value", u"vol_flow_analog_value",
                  u"drive_analog_value", u"mass_flow_analog_value_1", u"temp_analog_value_1", u"dens_analog_value_1",
                  u"vol_flow_analog_value_1", u"drive_analog_value_1"});
}

// The unit of the quantity assigned to PV.
void zov_pv_unit_relation(UnitBuilder& u) {
    // The unit variable itself is a collection member here, because the unit of ma_1_cutoff
    // depends on what PV stands for. A fixed name such as mass_flow_digital_units would fit only
    // one assignment.
    u.UnitVariable(relation_form::Dynamic(1, u"DIGITAL_UNITS", 235, 26));
    // pv_unit_refresh_relation lists the same variable, so that the cutoff is also read again
    // after this unit is written.
    u.Dependents({u"ma_1_cutoff"});
}

// The counterpart of varGas_Standard_refresh_relation: this one says in which unit the cutoff is
// given, that one has it read again once the unit is written.
void varGas_Standard_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"varGas_Standard_Volume_Flow_Unit");
    u.Dependents({u"varGas_Standard_Volume_Cutoff"});
}

// Nine dependents, the vol_flow list without an hzrate variable.
void gas_vol_flow_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"gas_vol_flow_digital_units");
    u.Dependents({u"gas_vol_flow_digital_value", u"gas_vol_flow_digital_cutoff", u"gas_vol_flow_upper_range_value",
                  u"gas_vol_flow_lower_range_value", u"gas_vol_flow_upper_range_value_1",
                  u"gas_vol_flow_lower_range_value_1", u"gas_vol_flow_upper_sensor_limit",
                  u"gas_vol_flow_lower_sensor_limit", u"gas_vol_flow_minimum_span"});
}

// Unlike mtot_units_relation and vtot_units_relation, where one unit covers the tot and the inv
// value, the gas standard values have a unit variable each. The inv value therefore has its own
// relation below and must not be added here.
void gas_std_vtot_digital_relation(UnitBuilder& u) {
    u.UnitVariable(u"gas_std_vtot_digital_units");
    u.Dependents({u"gas_std_vtot_digital_value"});
}

void gas_std_vinv_digital_relation(UnitBuilder& u) {
    u.UnitVariable(u"gas_std_vinv_digital_units");
    u.Dependents({u"gas_std_vinv_digital_value"});
}

// The same nine kinds of value as gas_vol_flow_units_relation, under the live_zero_vol_flow
// prefix.
void live_zero_vol_flow_units_relation(UnitBuilder& u) {
    u.UnitVariable(u"live_zero_vol_flow_digital_units");
    u.Dependents({u"live_zero_vol_flow_digital_value", u"live_zero_vol_flow_digital_cutoff",
                  u"live_zero_vol_flow_upper_range_value", u"live_zero_vol_flow_lower_range_value",
                  u"live_zero_vol_flow_upper_range_value_1", u"live_zero_vol_flow_lower_range_value_1",
                  u"live_zero_vol_flow_upper_sensor_limit", u"live_zero_vol_flow_lower_sensor_limit",
                  u"live_zero_vol_flow_minimum_span"});
}

}  // namespace qz::component::relations
