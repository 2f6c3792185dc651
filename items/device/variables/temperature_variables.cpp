// Builders of the temperature variables: unit, value, analog output, ranges, damping, sensor limits
// and minimum span, with fixed formats.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {

namespace temperature_variables {
namespace {

// The temperature codes of the engineering units.
constexpr family::UnitCode TemperatureUnitCodes[] = {32, 33, 34, 35};

// Shared by the measured value and both range values, so that a reading can be compared with its
// range at the same precision: 20.26 shows as 20.3 in all three.
constexpr Format OneDecimal = Format::Fixed(u".1f");

constexpr std::u16string_view AnalogValueLabel = u"Temp anlog valu|fr|Val ana temp|de|Temp.Analogwert|kt|onndo anarogusyuturyokuti";
constexpr std::u16string_view UpperRangeValueLabel = u"Temp URV|fr|VHE temp|de|Meßende Temp.|kt|onndo .b.URV.e.";
constexpr std::u16string_view LowerRangeValueLabel = u"Temp LRV|fr|VBE temp|de|Meßanfang Temp.|kt|onndo .b.LRV.e.";

constexpr std::u16string_view PercentRangeLabel = u"Temp % rnge|fr|% éch temp|de|Temp.% Meßspanne|kt|onndo % rennzi";

}  // namespace
}  // namespace temperature_variables

void temp_digital_units(VarBuilder& v) {
    // The bound 35 equals the highest code in TemperatureUnitCodes; a higher code added to the
    // table would need it raised too.
    family::DigitalUnits(v, family_texts::UnitHelp, u"Temp unit|fr|Unité temp|de|Einh.Temperatur|kt|onndo tanni", 35, temperature_variables::TemperatureUnitCodes);
}

void temp_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Temp|fr|Température|de|Temp.dig.Wert", temperature_variables::OneDecimal);
}

void temp_analog_value(VarBuilder& v) {
    family::AnalogValue(v, temperature_variables::AnalogValueLabel);
}

void temp_analog_upper_limit(VarBuilder& v) {
    // The two analog endpoints and the added damping use the family's shared labels, which are not
    // specific to temperature, so a change to those texts reaches beyond this group.
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void temp_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void temp_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void temp_percent_range(VarBuilder& v) {
    // The last argument selects where the unit is set among the attributes, here after the
    // classes.
    family::PercentRange(v, family_texts::PercentRangeHelp, temperature_variables::PercentRangeLabel, family::UnitPlace::AfterClasses);
}

void temp_upper_range_value(VarBuilder& v) {
    // Upper and lower range value differ only in help and label; a change of format belongs in
    // OneDecimal so that they stay alike.
    family::RangeValue(v, family_texts::UpperRangeValueHelp, temperature_variables::UpperRangeValueLabel, temperature_variables::OneDecimal);
}

void temp_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, temperature_variables::LowerRangeValueLabel, temperature_variables::OneDecimal);
}

void temp_upper_sensor_limit(VarBuilder& v) {
    // Takes no format argument, so OneDecimal does not reach the sensor limits.
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, u"Temp URL|fr|LHE temp|de|Max.Meßsp.Temp.|kt|onndo .b.URL.e.");
}

void temp_digital_damping(VarBuilder& v) {
    family::Damping(v, family_texts::DampingHelp, u"Temp damp|fr|Amort temp|de|Dämpfgswert Temp|kt|onndo dannpinngu");
}

void temp_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, u"Temp LRL|fr|LBE temp|de|Min.Meßsp.Temp.|kt|onndo .b.LRL.e.");
}

// The minimum span is built by the same helper as the two sensor limits, so a change to
// SensorLimit affects it as well.
void temp_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, u"Temp min span|fr|EMR mini temp|de|Temp.min.Meßsp.|kt|onndo saisyou supann");
}

}  // namespace qz::component::vars
