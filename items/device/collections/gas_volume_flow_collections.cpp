// Builders of the gas standard volume flow collections: the device variable and its
// secondary-variable form, alike member for member (the plain analog-output values in both).
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace gas_volume_flow_collections {
namespace {

using enum StandardMember;

// The gas standard volume flow shares the flow damping of the mass flow.
constexpr MemberVariables GasVolumeFlowVariables{
    {DIGITAL_UNITS,        u"gas_vol_flow_digital_units"},
    {DIGITAL_VALUE,        u"gas_vol_flow_digital_value"},
    {DIGITAL_CUTOFF,       u"gas_vol_flow_digital_cutoff"},
    {DAMPING_VALUE,        u"mass_flow_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"gas_vol_flow_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"gas_vol_flow_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"gas_vol_flow_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"gas_vol_flow_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"gas_vol_flow_analog_value"},
    {ANALOG_DAMPING,       u"gas_vol_flow_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"gas_vol_flow_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"gas_vol_flow_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"gas_vol_flow_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"gas_vol_flow_lower_range_value"},
    {RANGE_UNITS,          u"gas_vol_flow_digital_units"},
    {PERCENT_RANGE,        u"gas_vol_flow_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"ma_1_cutoff"},
    {HZFREQ,               u"gas_vol_flow_hzfreq"},
    {HZRATE,               u"gas_vol_flow_hzrate"},
    {PULSES_UNIT,          u"gas_vol_flow_p_u"},
    {UNITS_PULSE,          u"gas_vol_flow_u_p"},
};

// Label, then the members; DIGITAL_VALUE carries the volume flow's text.
void GasVolumeFlow(CollectionBuilder& c) {
    c.Label(family_texts::GasVolumeFlowLabel);
    StandardMembers(c, GasVolumeFlowVariables, family_texts::VolumeFlowLabel);
}

}  // namespace
}  // namespace gas_volume_flow_collections

void gas_Standard_Volume_Flow(CollectionBuilder& c) { gas_volume_flow_collections::GasVolumeFlow(c); }

void gas_Standard_Volume_Flow_SV(CollectionBuilder& c) { gas_volume_flow_collections::GasVolumeFlow(c); }

}  // namespace qz::component::collections
