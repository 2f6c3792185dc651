// Builders of the drive gain variables: its one unit (percent), value, analog output, ranges,
// sensor limits and minimum span, with fixed formats; and the external temperature's value.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace drive_gain_variables {
namespace {

// The percent code of the engineering units.
constexpr family::UnitCode DriveGainUnitCodes[] = {57};

constexpr std::u16string_view DriveFormat = u"6.2f";

}  // namespace
}  // namespace drive_gain_variables

void drive_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelpWithJapanese, u"Drive unit|de|Spulenwert Einheit|fr|Unité excitation", 57, drive_gain_variables::DriveGainUnitCodes, ReadOnly);
}

void drive_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::DriveGainLabel, Format::Fixed(drive_gain_variables::DriveFormat));
}

void drive_analog_value(VarBuilder& v) {
    family::AnalogValue(v, family_texts::ShortAnalogValueLabel, drive_gain_variables::DriveFormat);
}

void drive_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel, drive_gain_variables::DriveFormat);
}

void drive_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel, drive_gain_variables::DriveFormat);
}

void drive_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, family_texts::ShortPercentRangeLabel, family::UnitPlace::AfterClasses,
                         drive_gain_variables::DriveFormat);
}

void drive_upper_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::UpperRangeValueHelp, family_texts::ShortUpperRangeValueLabel, Format::Fixed(drive_gain_variables::DriveFormat));
}

void drive_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, family_texts::ShortLowerRangeValueLabel, Format::Fixed(drive_gain_variables::DriveFormat));
}

void drive_upper_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, family_texts::ShortUpperSensorLimitLabel);
}

void drive_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, family_texts::ShortLowerSensorLimitLabel);
}

void drive_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, family_texts::ShortMinimumSpanLabel);
}

// The external temperature has its value alone; its collection borrows the temperature's items.
void ext_temp_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::ExternalTemperatureLabel, Format::Fixed(u".1f"));
}

}  // namespace qz::component::vars
