// Builders of the diagnostic quantities as device variables: the tube frequency, the two pickoff
// amplitudes, and the board and meter temperatures. They have no cutoff, damping, limits or span of
// their own, so those members refer to the placeholder variables.
#include <string_view>

#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"

namespace qz::component::collections {

using enum StandardMember;

namespace diagnostic_collections {
namespace {

// The members of one diagnostic quantity: its unit and value variables, the placeholders elsewhere.
consteval MemberVariables DiagnosticVariables(std::u16string_view units, std::u16string_view value) {
    return MemberVariables{
        {DIGITAL_UNITS,        units},
        {DIGITAL_VALUE,        value},
        {DIGITAL_CUTOFF,       u"unknown_float"},
        {DAMPING_VALUE,        u"unknown_float"},
        {SENSOR_SERIAL_NUMBER, u"serial_number"},
        {SENSOR_UNITS,         u"unknown_units"},
        {UPPER_SENSOR_LIMIT,   u"unknown_float"},
        {LOWER_SENSOR_LIMIT,   u"unknown_float"},
        {MINIMUM_SPAN,         u"unknown_float"},
    };
}

// A diagnostic quantity's collection; its value member has no description.
void Diagnostic(CollectionBuilder& c, std::u16string_view label, const MemberVariables& variables) {
    c.Label(label);
    StandardMembers(c, variables, u"");
}

}  // namespace
}  // namespace diagnostic_collections

void tube_freq_collection(CollectionBuilder& c) {
    diagnostic_collections::Diagnostic(c, u"Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube",
                                       diagnostic_collections::DiagnosticVariables(u"unknown_units", u"tube_freq"));
}

void tube_amplitude_L_collection(CollectionBuilder& c) {
    diagnostic_collections::Diagnostic(c, u"LPO|fr|Det G",
                                       diagnostic_collections::DiagnosticVariables(u"unknown_units", u"tube_amplitude_L"));
}

void tube_amplitude_R_collection(CollectionBuilder& c) {
    diagnostic_collections::Diagnostic(c, u"RPO|fr|Det D",
                                       diagnostic_collections::DiagnosticVariables(u"unknown_units", u"tube_amplitude_R"));
}

void board_temp_cpb_collection(CollectionBuilder& c) {
    diagnostic_collections::Diagnostic(c, u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte",
                                       diagnostic_collections::DiagnosticVariables(u"board_temp_units", u"board_temp_cpb"));
}

void case_temp_collection(CollectionBuilder& c) {
    diagnostic_collections::Diagnostic(c, u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta",
                                       diagnostic_collections::DiagnosticVariables(u"board_temp_units", u"case_temp"));
}

}  // namespace qz::component::collections
