// Builders of the external pressure variables: unit, value, analog output, ranges, sensor limits
// and minimum span, with fixed formats.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace pressure_variables {
namespace {

// The pressure codes of the engineering units, with inches of water at 60 °F in the list's own text.
constexpr family::UnitCode PressureUnitCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                  {145, u"inH2O @60DegF|de|inH2O bei 60 DegF|fr|pouce H20 à 60°F"}, 237, 238, 239};

// Goes to the digital value and to both range values, so that a reading and its range show the
// same precision: 14.696 appears as 14.70. The other builders below do not take it.
constexpr Format TwoDecimals = Format::Fixed(u".2f");

}  // namespace
}  // namespace pressure_variables

void pres_digital_units(VarBuilder& v) {
    // 239 is the highest entry of PressureUnitCodes and has to follow it when a higher unit is
    // added. Code 145 brings its own text, so it is written out, while the bare codes borrow
    // theirs from units_code.
    family::DigitalUnits(v, family_texts::UnitHelpWithJapanese, u"Pressure unit|fr|Unité pression|de|Einheit Druck|kt|aturyoku tanni", 239, pressure_variables::PressureUnitCodes);
}

void pres_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::PressureLabel, pressure_variables::TwoDecimals);
}

void pres_analog_value(VarBuilder& v) {
    // Writable, unlike the two analog endpoints below, which the same class covers but which can
    // only be read.
    family::AnalogValue(v, family_texts::ShortAnalogValueLabel);
}

void pres_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void pres_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void pres_percent_range(VarBuilder& v) {
    // Places the percent unit after the classes instead of after the help; the unit itself is the
    // same either way.
    family::PercentRange(v, family_texts::PercentRangeHelp, family_texts::ShortPercentRangeLabel, family::UnitPlace::AfterClasses);
}

void pres_upper_range_value(VarBuilder& v) {
    // The format serves display and editing alike, because range values can be written.
    family::RangeValue(v, family_texts::UpperRangeValueHelp, family_texts::ShortUpperRangeValueLabel, pressure_variables::TwoDecimals);
}

void pres_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, family_texts::ShortLowerRangeValueLabel, pressure_variables::TwoDecimals);
}

void pres_upper_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, family_texts::ShortUpperSensorLimitLabel);
}

void pres_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, family_texts::ShortLowerSensorLimitLabel);
}

void pres_minimum_span(VarBuilder& v) {
    // The minimum span takes the shape of a sensor limit: a read-only float of the input class,
    // differing only in help and label.
    family::SensorLimit(v, family_texts::MinimumSpanHelp, family_texts::ShortMinimumSpanLabel);
}

}  // namespace qz::component::vars
