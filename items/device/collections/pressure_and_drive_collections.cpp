// Builders of the external pressure and drive gain collections, each as a device variable and in
// its secondary-variable form. These quantities have no cutoff, digital damping, added analog
// damping or milliamp cutoff: those members refer to the placeholder variable.
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace pressure_and_drive_collections {
namespace {

using enum StandardMember;

// Four of the 21 members name unknown_float: DIGITAL_CUTOFF, DAMPING_VALUE, ANALOG_DAMPING and
// AO1_CUTOFF. The last two also get their own descriptions through the overrides below, so giving
// either a real variable means revisiting its override as well.
constexpr MemberVariables PressureVariables{
    {DIGITAL_UNITS,        u"pres_digital_units"},
    {DIGITAL_VALUE,        u"pres_digital_value"},
    {DIGITAL_CUTOFF,       u"unknown_float"},
    {DAMPING_VALUE,        u"unknown_float"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"pres_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"pres_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"pres_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"pres_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"pres_analog_value"},
    {ANALOG_DAMPING,       u"unknown_float"},
    {UPPER_ENDPOINT_VALUE, u"pres_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"pres_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"pres_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"pres_lower_range_value"},
    {RANGE_UNITS,          u"pres_digital_units"},
    {PERCENT_RANGE,        u"pres_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"unknown_float"},
};

// This table has the same members as the pressure's, with placeholders in the same four places.
// That match is what lets both quantities share one set of description overrides; if one table
// gains a real variable in such a place, the shared constant no longer fits both.
constexpr MemberVariables DriveVariables{
    {DIGITAL_UNITS,        u"drive_digital_units"},
    {DIGITAL_VALUE,        u"drive_digital_value"},
    {DIGITAL_CUTOFF,       u"unknown_float"},
    {DAMPING_VALUE,        u"unknown_float"},
    {SENSOR_SERIAL_NUMBER, u"serial_number"},
    {SENSOR_UNITS,         u"drive_digital_units"},
    {UPPER_SENSOR_LIMIT,   u"drive_upper_sensor_limit"},
    {LOWER_SENSOR_LIMIT,   u"drive_lower_sensor_limit"},
    {MINIMUM_SPAN,         u"drive_minimum_span"},
    {ANALOG_UNITS,         u"analog_units"},
    {ANALOG_VALUE,         u"drive_analog_value"},
    {ANALOG_DAMPING,       u"unknown_float"},
    {UPPER_ENDPOINT_VALUE, u"drive_analog_upper_limit"},
    {LOWER_ENDPOINT_VALUE, u"drive_analog_lower_limit"},
    {UPPER_RANGE_VALUE,    u"drive_upper_range_value"},
    {LOWER_RANGE_VALUE,    u"drive_lower_range_value"},
    {RANGE_UNITS,          u"drive_digital_units"},
    {PERCENT_RANGE,        u"drive_percent_range"},
    {ALARM_CODE,           u"alarm_select"},
    {TRANSFER_FUNCTION,    u"zov_transfer_function"},
    {AO1_CUTOFF,           u"unknown_float"},
};

// The secondary-variable forms name the second copies of the analog value, ranges and percent.
constexpr MemberVariables PressureSvVariables = PressureVariables.With({
    {ANALOG_VALUE, u"pres_analog_value_1"},
    {UPPER_RANGE_VALUE, u"pres_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"pres_lower_range_value_1"},
    {PERCENT_RANGE, u"pres_percent_range_1"},
});
// Only four members are replaced, against five for density and mass flow, because ANALOG_DAMPING
// is a placeholder with no second copy to name. The other 17 entries carry over, so an edit to one
// of them in DriveVariables reaches both drive collections.
constexpr MemberVariables DriveSvVariables = DriveVariables.With({
    {ANALOG_VALUE, u"drive_analog_value_1"},
    {UPPER_RANGE_VALUE, u"drive_upper_range_value_1"},
    {LOWER_RANGE_VALUE, u"drive_lower_range_value_1"},
    {PERCENT_RANGE, u"drive_percent_range_1"},
});

// This is the label of both pressure collections. The description of DIGITAL_VALUE comes from
// family_texts::PressureLabel instead, so a change of wording here does not reach that member.
constexpr std::u16string_view PressureText = u"Pres|fr|Pression|de|Druck|kt|aturyoku";

// Where a pressure or drive gain collection's descriptions differ from the standard ones: the
// placeholder analog damping has none, and AO1_CUTOFF names the placeholder.
constexpr MemberText NoAnalogDamping{ANALOG_DAMPING, u""};
// All four builders pass this, since none of the four tables names a real variable under
// AO1_CUTOFF.
constexpr MemberText PlaceholderCutoff{AO1_CUTOFF, PlaceholderCutoffText};
// Three of the builders pass this; the plain drive collection leaves it out.
constexpr MemberText SecondaryUnits{DIGITAL_UNITS, SecondaryUnitText};

}  // namespace
}  // namespace pressure_and_drive_collections

// The alias self is local to the function, so each builder declares it again to reach the tables
// and texts in the nested namespace.
void pressure(CollectionBuilder& c) {
    namespace self = pressure_and_drive_collections;
    c.Label(self::PressureText);
    // The same three overrides go to the secondary-variable form, so the two pressure collections
    // differ in their variables alone.
    StandardMembers(c, self::PressureVariables, family_texts::PressureLabel, {self::SecondaryUnits, self::NoAnalogDamping, self::PlaceholderCutoff});
}

// Against the plain form, ANALOG_VALUE, both range values and PERCENT_RANGE name the _1 variables.
// The units, sensor limits and endpoint values are the same variables in both.
void pressure_sv(CollectionBuilder& c) {
    namespace self = pressure_and_drive_collections;
    c.Label(self::PressureText);
    StandardMembers(c, self::PressureSvVariables, family_texts::PressureLabel, {self::SecondaryUnits, self::NoAnalogDamping, self::PlaceholderCutoff});
}

// The drive gain label is also the description of DIGITAL_VALUE, unlike the pressure, which has a
// separate text for each.
void drive(CollectionBuilder& c) {
    namespace self = pressure_and_drive_collections;
    c.Label(family_texts::DriveGainLabel);
    // With no entry for DIGITAL_UNITS in this list, that member keeps its standard description.
    StandardMembers(c, self::DriveVariables, family_texts::DriveGainLabel, {self::NoAnalogDamping, self::PlaceholderCutoff});
}

// Its label equals that of the plain form, so the label alone does not tell the two collections
// apart. They differ in the four _1 variables and in the description of DIGITAL_UNITS.
void drive_sv(CollectionBuilder& c) {
    namespace self = pressure_and_drive_collections;
    c.Label(family_texts::DriveGainLabel);
    StandardMembers(c, self::DriveSvVariables, family_texts::DriveGainLabel, {self::SecondaryUnits, self::NoAnalogDamping, self::PlaceholderCutoff});
}

}  // namespace qz::component::collections
