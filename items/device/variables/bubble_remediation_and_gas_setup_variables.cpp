// Builders of the transient bubble remediation settings and of the gas standard volume setup:
// its switch, gas density, flow and total units (texts copied from units_code), the special unit
// (base volume and time units, conversion number, texts) and the flow cutoff.
#include <span>

#include "items/builders.h"
#include "items/device/variables/disabled_enabled.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace bubble_remediation_and_gas_setup_variables {
namespace {

// The volume units of the totals and inventories, then the special unit.
constexpr family::UnitCode TotalUnitCodes[] = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};
// The volume units a special unit may be based on.
constexpr family::UnitCode BaseVolumeUnitCodes[] = {40, 41, 42, 43, 46, 112, 166, 167, 168};
// Seconds, minutes, hours and days, seconds first.
constexpr family::UnitCode BaseTimeUnitCodes[] = {51, 50, 52, 53};

// Where a unit list puts its label: before its class, or after it.
enum class LabelPlace { First, AfterClass };

// A unit of the setup: Label, Classes DEVICE (or the reverse); enumerated with each code's text
// copied from units_code; Handling.
void SetupUnits(VarBuilder& v, std::u16string_view label, LabelPlace place, int32_t upperBound,
                std::span<const family::UnitCode> codes, Access access = ReadWrite) {
    if (place == LabelPlace::First) v.Label(label);
    v.Classes({CLASS_DEVICE});
    if (place == LabelPlace::AfterClass) v.Label(label);
    v.EnumType(upperBound);
    for (const family::UnitCode& unit : codes) v.BorrowedEnum(u"units_code", unit.code);
    v.Handling(access);
}

// A number of the setup: Label, Classes DEVICE, float, the constant unit if any, Handling.
void SetupNumber(VarBuilder& v, std::u16string_view label, std::u16string_view unit = {}) {
    v.Label(label);
    v.Classes({CLASS_DEVICE});
    v.FloatType();
    if (!unit.empty()) v.ConstantUnit(unit);
    v.Handling(ReadWrite);
}

// A switch: Label, Classes DEVICE, Disabled/Enabled, Handling.
void Switch(VarBuilder& v, std::u16string_view label) {
    v.Label(label);
    v.Classes({CLASS_DEVICE});
    switches::DisabledEnabledEnum(v);
    v.Handling(ReadWrite);
}

// A text of eight characters: Label, Classes DEVICE, ASCII, Handling.
void UnitText(VarBuilder& v, std::u16string_view label) {
    v.Label(label);
    v.Classes({CLASS_DEVICE});
    v.TextType(TYPE_ASCII, 8);
    v.Handling(ReadWrite);
}

// A bubble remediation number: Label, Classes DEVICE, Handling before the type.
void RemediationNumber(VarBuilder& v, std::u16string_view label) {
    v.Label(label);
    v.Classes({CLASS_DEVICE});
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace bubble_remediation_and_gas_setup_variables

void varEnable_TBR(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::Switch(v, u"Enable TBR|de|TBR aktiv|fr|Activer TBR");
}

void varTBR_Threshold(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::RemediationNumber(v, u"TBR Threshold|de|TBR Grenzwert|fr|Seuil TBR");
    v.FloatType();
    v.ConstantUnit(family_texts::Percent);
}

void varTBR_Timeout(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::RemediationNumber(v, u"TBR Timeout|de|TBR Timeout|fr|Temporisation TBR");
    v.UnsignedType(2);
    v.ConstantUnit(family_texts::Seconds);
}

void varTBR_Last_Measured_Value(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::RemediationNumber(v, u"TBR Last Measured Value Sample Position|de|TBR zuletzt gemessener Wert|fr|Position échantillon dernière val mesurée TBR");
    v.UnsignedType(2);
}

void varEnable_GSV(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::Switch(v, u"Enable GSV|de|Aktiv Gas Stand Vol|fr|Activer mesurage vol de gaz aux cond de base");
}

void varGas_Density(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::SetupNumber(v, u"Gas Density|de|Gas Dichte|fr|Masse vol du gaz", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.");
}

void varGas_Standard_Volume_Flow_Unit(VarBuilder& v) {
    namespace b = bubble_remediation_and_gas_setup_variables;
    b::SetupUnits(v, family_texts::GasVolumeFlowUnitLabel, b::LabelPlace::First, 253, family::VolumeFlowUnitCodes);
}

// Follows the flow unit in the device; the host reads it only.
void varGas_Standard_Volume_Total_and_Inventory_Unit(VarBuilder& v) {
    namespace b = bubble_remediation_and_gas_setup_variables;
    b::SetupUnits(v, u"Gas Vol flo tot inv unit|de|Gas Vol Durchfl GesZähler Einheit|fr|Unité tot gén vol gaz", b::LabelPlace::First, 253,
                  b::TotalUnitCodes, ReadOnly);
}

void varSpecial_Units_Base_Volume_Flow_Units_Code(VarBuilder& v) {
    namespace b = bubble_remediation_and_gas_setup_variables;
    b::SetupUnits(v, u"Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol", b::LabelPlace::First, 168, b::BaseVolumeUnitCodes);
}

void varSpecial_Units_Base_Volume_Time_Units_Code(VarBuilder& v) {
    namespace b = bubble_remediation_and_gas_setup_variables;
    b::SetupUnits(v, u"Base vol time|de|Zeitbasis Vol|fr|Unt de temps vol", b::LabelPlace::AfterClass, 53, b::BaseTimeUnitCodes);
}

void varSpecial_Units_Conversion_Number(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::SetupNumber(v, u"Gas Vol flo conv factr|de|Gas Vol Durchfl UmrechFakt|fr|Fact conv Q vol gaz");
}

void varSpecial_Units_Vol_Flow_String(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::UnitText(v, u"Gas Vol flo text|de|Gas Vol Durchfl Text|fr|Symbole Q vol gaz");
}

void varSpecial_Units_Vol_Total_String(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::UnitText(v, u"Gas Vol totl text|de|Gas Vol SumZähler Text |fr|Symbole tot vol gaz");
}

void varGas_Standard_Volume_Cutoff(VarBuilder& v) {
    bubble_remediation_and_gas_setup_variables::SetupNumber(v, family_texts::GasVolumeFlowCutoffLabel);
}

}  // namespace qz::component::vars
