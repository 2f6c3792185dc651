// Builders of the gas standard volume total and inventory, the live zero flow and the input voltage
// variables. The live zero flow takes the mass flow's unit codes, labels and format ladder, except
// its rate factor, whose formats follow the volume flow's upper sensor limit.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace gas_live_zero_and_input_voltage {
namespace {

// The one unit of the input voltage: volts.
constexpr family::UnitCode VoltUnitCodes[] = {58};

// The sensor limits and the minimum span of the live zero flow.
constexpr std::u16string_view SensorFormat = u"10.4f";

}  // namespace
}  // namespace gas_live_zero_and_input_voltage

// Gas standard volume total and inventory: read-only units and values.

void gas_std_vtot_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Gas Vol flo tot inv unit|de|Gas Vol Durchfl GesZähler Einheit|fr|Unité tot gén vol gaz", 253, family::VolumeUnitCodes, ReadOnly);
}

void gas_std_vtot_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::GasTotalLabel, family::VolumeFlowLadder);
}

void gas_std_vinv_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni", 253, family::VolumeUnitCodes, ReadOnly);
}

void gas_std_vinv_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::GasInventoryLabel, family::VolumeFlowLadder);
}

// Live zero flow: unit, value, cutoff, sensor limits and minimum span.

void live_zero_vol_flow_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Live Zero unit|de|Nullpunktwert Einheit|fr|Unité débit sous seuil", 253, family::MassFlowUnitCodes);
}

void live_zero_vol_flow_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil", family::MassFlowLadder);
}

void live_zero_vol_flow_digital_cutoff(VarBuilder& v) {
    family::DigitalCutoff(v, u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting.|de|Schleichmengenunterdrückung: Der Frequenz/Impuls-Ausgang zeigt Null für Werte kleiner der gewählten Volumendurchflußrate an. Der Zähler stoppt.|fr|Débit volumique en-dessous duquel la sortie impulsions indique un débit nul et les totalisateurs arrêtent de compter.",
                          family_texts::MassFlowCutoffLabel, family::MassFlowLadder);
}

// Live zero flow: analog-output members; each _1 copy is built as the member it copies, the
// percent of range's copy with the volume flow's label.

void live_zero_vol_flow_analog_value(VarBuilder& v) {
    family::AnalogValue(v, family_texts::MassFlowAnalogValueLabel);
}

void live_zero_vol_flow_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void live_zero_vol_flow_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void live_zero_vol_flow_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void live_zero_vol_flow_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, family_texts::MassFlowPercentRangeLabel, family::UnitPlace::AfterClasses);
}

void live_zero_vol_flow_upper_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::UpperRangeValueHelp, family_texts::MassFlowUpperRangeValueLabel, family::MassFlowLadder);
}

void live_zero_vol_flow_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, family_texts::MassFlowLowerRangeValueLabel, family::MassFlowLadder);
}

void live_zero_vol_flow_percent_range_1(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, family_texts::VolumeFlowPercentRangeLabel, family::UnitPlace::AfterClasses);
}

void live_zero_vol_flow_upper_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, family_texts::MassFlowUpperSensorLimitLabel, gas_live_zero_and_input_voltage::SensorFormat);
}

void live_zero_vol_flow_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, family_texts::MassFlowLowerSensorLimitLabel, gas_live_zero_and_input_voltage::SensorFormat);
}

void live_zero_vol_flow_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, family_texts::MassFlowMinimumSpanLabel, gas_live_zero_and_input_voltage::SensorFormat);
}

// Live zero flow: frequency-output scaling factors.

void live_zero_vol_flow_hzfreq(VarBuilder& v) {
    family::FrequencyScaling(v, family::FrequencyInvalid, family_texts::FrequencyFactorHelp, family_texts::Hertz,
                             family_texts::FrequencyFactorLabel, Format::Fixed(u"8.2f"));
}

void live_zero_vol_flow_hzrate(VarBuilder& v) {
    family::FrequencyScaling(v, family::FrequencyInvalid, family_texts::RateFactorHelp, std::nullopt,
                             family_texts::RateFactorLabel, family::VolumeFlowLadder);
}

void live_zero_vol_flow_p_u(VarBuilder& v) {
    family::FrequencyScaling(v, family::PulsesPerUnitInvalid, family_texts::PulsesPerUnitHelp, u"",
                             family_texts::PulsesPerUnitLabel, Format::Fixed(u"8.3f"));
}

void live_zero_vol_flow_u_p(VarBuilder& v) {
    family::FrequencyScaling(v, family::UnitsPerPulseInvalid, family_texts::UnitsPerPulseHelp, u"",
                             family_texts::UnitsPerPulseLabel, Format::Fixed(u"8.6f"));
}

// Input voltage: its one unit, volts, and its value.

void input_volt_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Input voltage unit|de|Eingangsspannung Einheit|fr|Unité tension d'entrée PP", 58, gas_live_zero_and_input_voltage::VoltUnitCodes, ReadOnly);
}

void input_volt_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Input voltage|de|Eingangsspannung|fr|Tension d'entrée PP", Format::Fixed(u".2f"));
}

}  // namespace qz::component::vars
