// Builders of the density collections: density as a device variable, and in its
// secondary-variable form. The density has no milliamp cutoff, so AO1_CUTOFF refers to the
// placeholder variable.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace density_collections {
namespace {

using enum StandardMember;

// The variable names are plain strings, so the compiler does not catch a misspelt one. The
// density's unit variable stands under three members, DIGITAL_UNITS, SENSOR_UNITS and RANGE_UNITS,
// and a rename must reach all three. Unlike the mass flow's table, this one has no HZFREQ, HZRATE,
// PULSES_UNIT or UNITS_PULSE entry.
constexpr MemberVariables DensityVariables{
    {DIGITAL_UNITS,        u"dens_digital_units"},
    {DIGITAL_VALUE,        u"dens_digital_value"},
    {DIGITAL_CUTOFF,       u"dens_digital_cutoff"},
    {DAMPING_VALUE,        u"dens_digital_damping"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"dens_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"dens_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"dens_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"dens_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"dens_analog_value"},
    {ANALOG_DAMPING,       u"dens_additional_analog_damping"},
    {UPPER_ENDPOINT_VALUE, u"dens_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"dens_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"dens_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"dens_lower_range_value"},
    {RANGE_UNITS,          u"dens_digital_units"},
    {PERCENT_RANGE,        u"dens_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"unknown_float"},
};

// The secondary-variable form names the second copies of the analog-output values.
constexpr MemberVariables DensitySvVariables = DensityVariables.With({
    {ANALOG_VALUE, u"dens_analog_value_1"},
    {ANALOG_DAMPING, u"dens_additional_analog_damping_1"},
    {UPPER_RANGE_VALUE, u"dens_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"dens_lower_range_value_1"},
    {PERCENT_RANGE, u"dens_percent_range_1"},
});

}  // namespace
}  // namespace density_collections

// One text serves twice here, as the collection's label and as the description of DIGITAL_VALUE.
void density(CollectionBuilder& c) {
    c.Label(family_texts::DensityLabel);
    // The extra pair belongs with the table's AO1_CUTOFF entry: because that entry names
    // unknown_float, the member gets the placeholder's text. Change the two together.
    StandardMembers(c, density_collections::DensityVariables, family_texts::DensityLabel,
                    {{StandardMember::AO1_CUTOFF, PlaceholderCutoffText}});
}

// The label is a shorter text of its own, while DIGITAL_VALUE keeps the description used in the
// plain form.
void density_sv(CollectionBuilder& c) {
    c.Label(u"Dens|fr|Masse volumique|de|Dichte|kt|mitudo");
    // DensitySvVariables does not replace AO1_CUTOFF, so the placeholder carries over from the
    // base table and its text has to be passed again.
    StandardMembers(c, density_collections::DensitySvVariables, family_texts::DensityLabel,
                    {{StandardMember::DIGITAL_UNITS, SecondaryUnitText}, {StandardMember::AO1_CUTOFF, PlaceholderCutoffText}});
}

}  // namespace qz::component::collections
