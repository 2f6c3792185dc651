// Builders of the volume flow collections: volume flow as a device variable, and in its
// secondary-variable form. The volume flow shares the flow damping of the mass flow.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace volume_flow_collections {
namespace {

using enum StandardMember;

// Two compile-time tables feed two builders, and each builder sets its label before it hands its
// table to StandardMembers. The first table has all 25 rows, so dropping or moving a single row
// stops the build in the MemberVariables constructor. The second is derived from it through With,
// which replaces five variables and keeps the other 20, so an edit to a shared row reaches both
// collections.
constexpr MemberVariables VolumeFlowVariables{
    {DIGITAL_UNITS,        u"vol_flow_digital_units"},
    {DIGITAL_VALUE,        u"vol_flow_digital_value"},
    {DIGITAL_CUTOFF,       u"vol_flow_digital_cutoff"},
    {DAMPING_VALUE,        u"mass_flow_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"vol_flow_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"vol_flow_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"vol_flow_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"vol_flow_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"vol_flow_analog_value"},
    {ANALOG_DAMPING,       u"vol_flow_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"vol_flow_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"vol_flow_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"vol_flow_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"vol_flow_lower_range_value"},
    {RANGE_UNITS,          u"vol_flow_digital_units"},
    {PERCENT_RANGE,        u"vol_flow_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"ma_1_cutoff"},
    {HZFREQ,               u"vol_flow_hzfreq"},
    {HZRATE,               u"vol_flow_hzrate"},
    {PULSES_UNIT,          u"vol_flow_p_u"},
    {UNITS_PULSE,          u"vol_flow_u_p"},
};

// The secondary-variable form names the second copies of the analog-output values.
constexpr MemberVariables VolumeFlowSvVariables = VolumeFlowVariables.With({
    {ANALOG_VALUE, u"vol_flow_analog_value_1"},
    {ANALOG_DAMPING, u"vol_flow_additional_analog_damping_1"},
    {UPPER_RANGE_VALUE, u"vol_flow_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"vol_flow_lower_range_value_1"},
    {PERCENT_RANGE, u"vol_flow_percent_range_1"},
});

}  // namespace
}  // namespace volume_flow_collections

void vol_flow(CollectionBuilder& c) {
    c.Label(family_texts::VolumeFlowLabel);
    // Without otherTexts, AO1_CUTOFF keeps its standard description, as its variable here is
    // ma_1_cutoff and not a placeholder. DIGITAL_VALUE needs the text passed in, because its
    // standard row is empty.
    StandardMembers(c, volume_flow_collections::VolumeFlowVariables, family_texts::VolumeFlowLabel);
}

void vol_flow_sv(CollectionBuilder& c) {
    c.Label(u"Vol flo|fr|Débit volumique|de|Volumenfluß|kt|taiseki ryuuryou");
    // The replacement goes by member, not by variable: SENSOR_UNITS and RANGE_UNITS also refer to
    // vol_flow_digital_units but keep their own descriptions. VolumeFlowLabel describes
    // DIGITAL_VALUE as in vol_flow, while the label above is a separate text to be edited on its
    // own.
    StandardMembers(c, volume_flow_collections::VolumeFlowSvVariables, family_texts::VolumeFlowLabel,
                    {{StandardMember::DIGITAL_UNITS, SecondaryUnitText}});
}

}  // namespace qz::component::collections
