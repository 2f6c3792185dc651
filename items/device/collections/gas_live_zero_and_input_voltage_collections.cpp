// Builders of the collections of the gas standard volume total and inventory, the live zero flow
// and the input voltage. The live zero flow has every member of the set and shares the mass flow's
// damping; the others have a unit and a value, with placeholders for the rest.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace gas_live_zero_and_input_voltage_collections {
namespace {

using enum StandardMember;

constexpr MemberVariables GasTotalVariables = UnitAndValueVariables(u"gas_std_vtot_digital_units", u"gas_std_vtot_digital_value");
constexpr MemberVariables GasInventoryVariables = UnitAndValueVariables(u"gas_std_vinv_digital_units", u"gas_std_vinv_digital_value");
constexpr MemberVariables InputVoltageVariables = UnitAndValueVariables(u"input_volt_digital_units", u"input_volt_digital_value");

// Both live zero collections name the same variables, the analog-output ones without their _1 copies.
constexpr MemberVariables LiveZeroVariables{
    {DIGITAL_UNITS,        u"live_zero_vol_flow_digital_units"},
    {DIGITAL_VALUE,        u"live_zero_vol_flow_digital_value"},
    {DIGITAL_CUTOFF,       u"live_zero_vol_flow_digital_cutoff"},
    {DAMPING_VALUE,        u"mass_flow_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"live_zero_vol_flow_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"live_zero_vol_flow_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"live_zero_vol_flow_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"live_zero_vol_flow_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"live_zero_vol_flow_analog_value"},
    {ANALOG_DAMPING,       u"live_zero_vol_flow_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"live_zero_vol_flow_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"live_zero_vol_flow_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"live_zero_vol_flow_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"live_zero_vol_flow_lower_range_value"},
    {RANGE_UNITS,          u"live_zero_vol_flow_digital_units"},
    {PERCENT_RANGE,        u"live_zero_vol_flow_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"ma_1_cutoff"},
    {HZFREQ,               u"live_zero_vol_flow_hzfreq"},
    {HZRATE,               u"live_zero_vol_flow_hzrate"},
    {PULSES_UNIT,          u"live_zero_vol_flow_p_u"},
    {UNITS_PULSE,          u"live_zero_vol_flow_u_p"},
};

constexpr std::u16string_view LiveZeroLabel = u"Live zero flow|de|Durchfluß mit versetztem Nullpunkt|fr|Débit sous seuil";

}  // namespace
}  // namespace gas_live_zero_and_input_voltage_collections

void gas_Standard_Volume_Total(CollectionBuilder& c) {
    UnitAndValueCollection(c, family_texts::GasTotalLabel, gas_live_zero_and_input_voltage_collections::GasTotalVariables);
}

void gas_Standard_Volume_Inventory(CollectionBuilder& c) {
    UnitAndValueCollection(c, family_texts::GasInventoryLabel, gas_live_zero_and_input_voltage_collections::GasInventoryVariables);
}

// The two live zero collections differ in the description of DIGITAL_VALUE alone.
void live_Zero(CollectionBuilder& c) {
    c.Label(gas_live_zero_and_input_voltage_collections::LiveZeroLabel);
    StandardMembers(c, gas_live_zero_and_input_voltage_collections::LiveZeroVariables, family_texts::MassFlowLabel);
}

void live_Zero_SV(CollectionBuilder& c) {
    c.Label(gas_live_zero_and_input_voltage_collections::LiveZeroLabel);
    StandardMembers(c, gas_live_zero_and_input_voltage_collections::LiveZeroVariables, family_texts::VolumeFlowLabel);
}

void input_Voltage(CollectionBuilder& c) {
    UnitAndValueCollection(c, u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée", gas_live_zero_and_input_voltage_collections::InputVoltageVariables);
}

}  // namespace qz::component::collections
