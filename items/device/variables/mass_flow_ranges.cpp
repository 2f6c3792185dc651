// Builders of the mass flow range values, damping, sensor limits, minimum span and frequency-output
// scaling factors, and of the one sensor serial number that every quantity shares.
#include "component/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {

namespace T = qz::component::family_texts;
using namespace qz::component::family;

namespace {

constexpr Format MassFlowLadder = Format::Ladder(u"mass_flow_upper_sensor_limit");

constexpr std::u16string_view UpperRangeValueLabel = u"Mass flo URV|fr|VHE déb masse|de|Meßende Masse|kt|situryou ryuuryou .b.URV.e.";
constexpr std::u16string_view LowerRangeValueLabel = u"Mass flo LRV|fr|VBE déb masse|de|Meßanf.Masse|kt|situryou ryuuryou .b.LRV.e.";

// When each frequency-output factor does not apply: the scaling method (0 frequency equals flow,
// 1 pulses per unit, 2 units per pulse) and the function of channel B (1 the frequency output).
constexpr ValueTest FrequencyInvalid[] = {Equals(u"fo_scaling_method", 1), Equals(u"fo_scaling_method", 2)};
constexpr ValueTest PulsesPerUnitInvalid[] = {NotEquals(u"chan_b", 1), Equals(u"fo_scaling_method", 0),
                                              Equals(u"fo_scaling_method", 2)};
constexpr ValueTest UnitsPerPulseInvalid[] = {NotEquals(u"chan_b", 1), Equals(u"fo_scaling_method", 0),
                                              Equals(u"fo_scaling_method", 1)};

}  // namespace

void mass_flow_upper_range_value(VarBuilder& v) {
    RangeValue(v, T::UpperRangeValueHelp, UpperRangeValueLabel, MassFlowLadder);
}

void mass_flow_upper_range_value_1(VarBuilder& v) {
    RangeValue(v, T::UpperRangeValueHelp, UpperRangeValueLabel, MassFlowLadder);
}

void mass_flow_lower_range_value(VarBuilder& v) {
    RangeValue(v, T::LowerRangeValueHelp, LowerRangeValueLabel, MassFlowLadder);
}

void mass_flow_lower_range_value_1(VarBuilder& v) {
    RangeValue(v, T::LowerRangeValueHelp, LowerRangeValueLabel, MassFlowLadder);
}

void mass_flow_digital_damping(VarBuilder& v) {
    Damping(v, T::DampingHelp, u"Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu");
}

void serial_number(VarBuilder& v) {
    v.Help(T::SerialNumberHelp);
    v.Classes({CLASS_DEVICE});
    v.Label(u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.");
    v.UnsignedType(3);
    v.DisplayFormat(u"8d");
    v.EditFormat(u"8d");
    v.Handling(ReadWrite);
}

void mass_flow_upper_sensor_limit(VarBuilder& v) {
    SensorLimit(v, T::UpperSensorLimitHelp, u"Mass flo URL|fr|LHE déb masse|de|Max.Meßsp. Masse|kt|situryou ryuuryou .b.URL.e.");
}

void mass_flow_lower_sensor_limit(VarBuilder& v) {
    SensorLimit(v, T::LowerSensorLimitHelp, u"Mass flo LRL|fr|LBE déb masse|de|Min.Meßsp. Masse|kt|situryou ryuuryou .b.LRL.e.");
}

void mass_flow_minimum_span(VarBuilder& v) {
    SensorLimit(v, T::MinimumSpanHelp, u"Mass flo min span|fr|EMR mini déb masse|de|Min. Meßsp. Masse|kt|situryou ryuuryou saisyou supann");
}

void mass_flow_hzfreq(VarBuilder& v) {
    FrequencyScaling(v, FrequencyInvalid, T::FrequencyFactorHelp, T::Hertz, T::FrequencyFactorLabel,
                     Format::Fixed(u"8.2f"));
}

void mass_flow_hzrate(VarBuilder& v) {
    FrequencyScaling(v, FrequencyInvalid, T::RateFactorHelp, std::nullopt, T::RateFactorLabel, MassFlowLadder);
}

void mass_flow_p_u(VarBuilder& v) {
    FrequencyScaling(v, PulsesPerUnitInvalid, T::PulsesPerUnitHelp, u"", T::PulsesPerUnitLabel,
                     Format::Fixed(u"8.3f"));
}

void mass_flow_u_p(VarBuilder& v) {
    FrequencyScaling(v, UnitsPerPulseInvalid, T::UnitsPerPulseHelp, u"", T::UnitsPerPulseLabel,
                     Format::Fixed(u"8.6f"));
}

}  // namespace qz::component::vars
