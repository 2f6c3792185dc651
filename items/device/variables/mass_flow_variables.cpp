// Builders of the mass flow unit, value, cutoff and analog-output variables, and of the analog-output
// settings that every quantity shares (alarm selection, transfer function, analog-output unit).
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/library/library_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace mass_flow_variables {
namespace {

// The mass-flow codes of the engineering units, then the special unit.
constexpr family::UnitCode MassFlowUnitCodes[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                          80, 81, 82, 83, 84, 85, 86, 87, 88, 253};

constexpr Format MassFlowLadder = Format::Ladder(u"mass_flow_upper_sensor_limit");

constexpr std::u16string_view AnalogValueLabel = u"Mass flo anlog valu|fr|Val ana déb masse|de|Anal.wert Masse|kt|situryou ryuuryou anarogusyuturyokuti";
constexpr std::u16string_view PercentRangeLabel = u"Mass flo % rnge|fr|% éch déb masse|de|% Meßsp. Masse|kt|situryou ryuuryou % rennzi";

}  // namespace
}  // namespace mass_flow_variables

void mass_flow_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Mass flo unit|fr|Unité débit masse|de|Einh.Massefluß|kt|situryou ryuuryou tanni", 253, mass_flow_variables::MassFlowUnitCodes);
}

void mass_flow_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Mass flo|fr|Débit massique|de|Massefluß", mass_flow_variables::MassFlowLadder);
}

void mass_flow_digital_cutoff(VarBuilder& v) {
    family::DigitalCutoff(v, family_texts::MassFlowCutoffHelp, u"Mass flo cutoff|fr|Coupure déb masse|de|Schleichm. Masse|kt|situryou ryuuryou kaltutoohu", mass_flow_variables::MassFlowLadder);
}

void mass_flow_analog_value(VarBuilder& v) {
    family::AnalogValue(v, mass_flow_variables::AnalogValueLabel);
}

void mass_flow_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void mass_flow_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void mass_flow_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void mass_flow_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, mass_flow_variables::PercentRangeLabel);
}

// Shared by every quantity with an analog output.

void alarm_select(VarBuilder& v) {
    v.Help(family_texts::AlarmSelectHelp);
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    v.Label(u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu");
    v.EnumType(253);
    v.Enum(0, u"Hi|fr|Haut|de|Hoch");
    v.Enum(1, u"Lo|fr|Bas|de|Tief");
    v.Enum(251, tables::None);
    v.Enum(253, texts::Special);
    v.Handling(ReadOnly);
}

void zov_transfer_function(VarBuilder& v) {
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu");
    v.EnumType(0);
    v.BorrowedEnum(u"transfer_function_code", 0);
    v.Handling(ReadWrite);
}

void analog_units(VarBuilder& v) {
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Anlog unit|fr|Unité ana|de|Einheit analog|kt|anarogu tanni");
    v.EnumType(39);
    v.Enum(39, u"mA|kt|.b.mA.e.");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
