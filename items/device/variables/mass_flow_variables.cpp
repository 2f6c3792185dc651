// Builders of the mass flow unit, value, cutoff and analog-output variables, and of the analog-output
// settings that every quantity shares (alarm selection, transfer function, analog-output unit).
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/library/library_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

// Fills a VarBuilder for one variable per function. The mass flow functions only choose texts,
// unit codes or a display ladder and pass them to a helper of the family namespace, so a change of
// shape belongs in that helper. The settings that all quantities share are spelled out call by
// call instead. No function keeps state or calls another one here, so their order in the file has
// no effect.
void mass_flow_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Mass flo unit|fr|Unité débit masse|de|Einh.Massefluß|kt|situryou ryuuryou tanni", 253, family::MassFlowUnitCodes);
}

void mass_flow_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::MassFlowLabel, family::MassFlowLadder);
}

// Uses the same ladder as the digital value, so a reading and the cutoff it is compared with are
// formatted by one rule.
void mass_flow_digital_cutoff(VarBuilder& v) {
    family::DigitalCutoff(v, family_texts::MassFlowCutoffHelp, family_texts::MassFlowCutoffLabel, family::MassFlowLadder);
}

void mass_flow_analog_value(VarBuilder& v) {
    family::AnalogValue(v, family_texts::MassFlowAnalogValueLabel);
}

void mass_flow_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void mass_flow_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

// Goes through the same helper as mass_flow_digital_damping; only the texts tell the two dampings
// apart.
void mass_flow_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void mass_flow_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, family_texts::MassFlowPercentRangeLabel);
}

// Shared by every quantity with an analog output.

void alarm_select(VarBuilder& v) {
    v.Help(family_texts::AlarmSelectHelp);
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    v.Label(u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu");
    v.EnumType(253);
    v.Enum(0, u"Hi|fr|Haut|de|Hoch");
    v.Enum(1, u"Lo|fr|Bas|de|Tief");
    // The codes are not contiguous: they jump from 1 to 251 and 253, so look a text up by code and
    // not by position.
    v.Enum(251, tables::None);
    v.Enum(253, texts::Special);
    v.Handling(ReadOnly);
}

void zov_transfer_function(VarBuilder& v) {
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu");
    v.EnumType(0);
    // The text of code 0 is taken from the enumeration of this name, so no wording is repeated
    // here; the name is a string that the compiler cannot check.
    v.BorrowedEnum(u"transfer_function_code", 0);
    v.Handling(ReadWrite);
}

void analog_units(VarBuilder& v) {
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Anlog unit|fr|Unité ana|de|Einheit analog|kt|anarogu tanni");
    v.EnumType(39);
    // The only code listed, so although the variable is writable, mA is the one choice it offers.
    v.Enum(39, u"mA|kt|.b.mA.e.");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
