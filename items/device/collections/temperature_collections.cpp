// Builders of the temperature collections: temperature as a device variable, and in its
// secondary-variable form; and the external temperature's, which borrows the temperature's items.
// The temperature has no cutoff, so DIGITAL_CUTOFF and AO1_CUTOFF refer to the placeholder variable.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {

using enum StandardMember;

namespace temperature_collections {
namespace {

// The label of temperature, which both collections also give DIGITAL_VALUE.
constexpr std::u16string_view TemperatureText = u"Temp|fr|Température|de|Temp.dig.Wert";

constexpr MemberVariables TemperatureVariables{
    {DIGITAL_UNITS,        u"temp_digital_units"},
    {DIGITAL_VALUE,        u"temp_digital_value"},
    {DIGITAL_CUTOFF,       u"unknown_float"},
    {DAMPING_VALUE,        u"temp_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"temp_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"temp_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"temp_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"temp_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"temp_analog_value"},
    {ANALOG_DAMPING,       u"temp_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"temp_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"temp_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"temp_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"temp_lower_range_value"},
    {RANGE_UNITS,          u"temp_digital_units"},
    {PERCENT_RANGE,        u"temp_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"unknown_float"},
};

// The secondary-variable form names the second copies of the analog-output values.
constexpr MemberVariables TemperatureSvVariables = TemperatureVariables.With({
    {ANALOG_VALUE, u"temp_analog_value_1"},
    {ANALOG_DAMPING, u"temp_additional_analog_damping_1"},
    {UPPER_RANGE_VALUE, u"temp_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"temp_lower_range_value_1"},
    {PERCENT_RANGE, u"temp_percent_range_1"},
});

// The description of AO1_CUTOFF in the collections whose description has the English section alone.
constexpr std::u16string_view EnglishCutoffText = u"AO1 Cutoff";

// The external temperature names the temperature's items but for its own value, and has no damping.
constexpr MemberVariables ExternalTemperatureVariables = TemperatureVariables.With({
    {DIGITAL_VALUE, u"ext_temp_digital_value"},
    {DAMPING_VALUE, u"unknown_float"},
});

}  // namespace
}  // namespace temperature_collections

void temperature(CollectionBuilder& c) {
    c.Label(temperature_collections::TemperatureText);
    StandardMembers(c, temperature_collections::TemperatureVariables, temperature_collections::TemperatureText, {{AO1_CUTOFF, temperature_collections::EnglishCutoffText}});
}

void temperature_sv(CollectionBuilder& c) {
    c.Label(u"Temp|fr|Temp|de|Temperatur|kt|onndo");
    StandardMembers(c, temperature_collections::TemperatureSvVariables, temperature_collections::TemperatureText, {{AO1_CUTOFF, PlaceholderCutoffText}});
}

void ext_temperature(CollectionBuilder& c) {
    c.Label(family_texts::ExternalTemperatureLabel);
    StandardMembers(c, temperature_collections::ExternalTemperatureVariables, family_texts::ExternalTemperatureLabel,
                    {{AO1_CUTOFF, temperature_collections::EnglishCutoffText}});
}

}  // namespace qz::component::collections
