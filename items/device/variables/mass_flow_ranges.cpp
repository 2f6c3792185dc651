// Builders of the mass flow range values, damping, sensor limits, minimum span and frequency-output
// scaling factors, and of the one sensor serial number that every quantity shares.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {

namespace mass_flow_ranges {
namespace {

// When each frequency-output factor does not apply: the scaling method (0 frequency equals flow,
// 1 pulses per unit, 2 units per pulse) and the function of channel B (1 the frequency output).
constexpr ValueTest FrequencyInvalid[] = {Equals(u"fo_scaling_method", 1), Equals(u"fo_scaling_method", 2)};
constexpr ValueTest PulsesPerUnitInvalid[] = {NotEquals(u"chan_b", 1), Equals(u"fo_scaling_method", 0),
                                              Equals(u"fo_scaling_method", 2)};
constexpr ValueTest UnitsPerPulseInvalid[] = {NotEquals(u"chan_b", 1), Equals(u"fo_scaling_method", 0),
                                              Equals(u"fo_scaling_method", 1)};

}  // namespace
}  // namespace mass_flow_ranges

void mass_flow_upper_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::UpperRangeValueHelp, family_texts::MassFlowUpperRangeValueLabel, family::MassFlowLadder);
}

void mass_flow_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, family_texts::MassFlowLowerRangeValueLabel, family::MassFlowLadder);
}

void mass_flow_digital_damping(VarBuilder& v) {
    family::Damping(v, family_texts::DampingHelp, u"Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu");
}

void serial_number(VarBuilder& v) {
    v.Help(family_texts::SerialNumberHelp);
    v.Classes({CLASS_DEVICE});
    v.Label(u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.");
    v.UnsignedType(3);
    v.DisplayFormat(u"8d");
    v.EditFormat(u"8d");
    v.Handling(ReadWrite);
}

void mass_flow_upper_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, family_texts::MassFlowUpperSensorLimitLabel);
}

void mass_flow_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, family_texts::MassFlowLowerSensorLimitLabel);
}

void mass_flow_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, family_texts::MassFlowMinimumSpanLabel);
}

void mass_flow_hzfreq(VarBuilder& v) {
    family::FrequencyScaling(v, mass_flow_ranges::FrequencyInvalid, family_texts::FrequencyFactorHelp, family_texts::Hertz, family_texts::FrequencyFactorLabel,
                     Format::Fixed(u"8.2f"));
}

void mass_flow_hzrate(VarBuilder& v) {
    family::FrequencyScaling(v, mass_flow_ranges::FrequencyInvalid, family_texts::RateFactorHelp, std::nullopt, family_texts::RateFactorLabel, family::MassFlowLadder);
}

void mass_flow_p_u(VarBuilder& v) {
    family::FrequencyScaling(v, mass_flow_ranges::PulsesPerUnitInvalid, family_texts::PulsesPerUnitHelp, u"", family_texts::PulsesPerUnitLabel,
                     Format::Fixed(u"8.3f"));
}

void mass_flow_u_p(VarBuilder& v) {
    family::FrequencyScaling(v, mass_flow_ranges::UnitsPerPulseInvalid, family_texts::UnitsPerPulseHelp, u"", family_texts::UnitsPerPulseLabel,
                     Format::Fixed(u"8.6f"));
}

}  // namespace qz::component::vars
