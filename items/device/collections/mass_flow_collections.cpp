// Builders of the mass flow collections: mass flow as a device variable, and in its
// secondary-variable form.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"

namespace qz::component::collections {

using enum StandardMember;

namespace mass_flow_collections {
namespace {

// This is the full set of 25 members, four more than the density has: HZFREQ, HZRATE, PULSES_UNIT
// and UNITS_PULSE. The live zero and gas standard volume flow tables also name
// mass_flow_digital_damping, so renaming that variable affects their files too.
constexpr MemberVariables MassFlowVariables{
    {DIGITAL_UNITS,        u"mass_flow_digital_units"},
    {DIGITAL_VALUE,        u"mass_flow_digital_value"},
    {DIGITAL_CUTOFF,       u"mass_flow_digital_cutoff"},
    {DAMPING_VALUE,        u"mass_flow_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"mass_flow_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"mass_flow_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"mass_flow_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"mass_flow_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"mass_flow_analog_value"},
    {ANALOG_DAMPING,       u"mass_flow_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"mass_flow_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"mass_flow_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"mass_flow_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"mass_flow_lower_range_value"},
    {RANGE_UNITS,          u"mass_flow_digital_units"},
    {PERCENT_RANGE,        u"mass_flow_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"ma_1_cutoff"},
    {HZFREQ,               u"mass_flow_hzfreq"},
    {HZRATE,               u"mass_flow_hzrate"},
    {PULSES_UNIT,          u"mass_flow_p_u"},
    {UNITS_PULSE,          u"mass_flow_u_p"},
};

// The secondary-variable form names the second copies of the analog-output values.
constexpr MemberVariables MassFlowSvVariables = MassFlowVariables.With({
    {ANALOG_VALUE, u"mass_flow_analog_value_1"},
    {ANALOG_DAMPING, u"mass_flow_additional_analog_damping_1"},
    {UPPER_RANGE_VALUE, u"mass_flow_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"mass_flow_lower_range_value_1"},
    {PERCENT_RANGE, u"mass_flow_percent_range_1"},
});

}  // namespace
}  // namespace mass_flow_collections

// No description overrides are passed: AO1_CUTOFF names the real ma_1_cutoff here, so the
// placeholder text that the density needs has no place.
void mass_flow(CollectionBuilder& c) {
    c.Label(family_texts::MassFlowLabel);
    StandardMembers(c, mass_flow_collections::MassFlowVariables, family_texts::MassFlowLabel);
}

// Five of the 25 members differ from the plain form and the other 20 are shared. For example,
// ANALOG_VALUE becomes mass_flow_analog_value_1, while UPPER_ENDPOINT_VALUE stays
// mass_flow_analog_upper_limit in both.
void mass_flow_sv(CollectionBuilder& c) {
    c.Label(u"Mass flo|fr|Débit masse|de|Massefluß|kt|situryou ryuuryou");
    // DIGITAL_UNITS can stand unqualified because this file's using enum sits in the collections
    // namespace. The density file has it inside a nested namespace and must write StandardMember::
    // in its builders.
    StandardMembers(c, mass_flow_collections::MassFlowSvVariables, family_texts::MassFlowLabel, {{DIGITAL_UNITS, SecondaryUnitText}});
}

}  // namespace qz::component::collections
