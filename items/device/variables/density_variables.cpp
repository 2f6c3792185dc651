// Builders of the density variables: unit, value, cutoff, damping, sensor limits and minimum span,
// and the analog-output variables, with formats that follow the density's upper sensor limit.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace density_variables {
namespace {

// Specific gravity, in the list's own text, then the density codes of the engineering units.
constexpr family::UnitCode DensityUnitCodes[] = {{90, u"SGU|fr|DENS"}, 91, 92, 93, 94, 95, 96, 97, 98, 99, 104};

// The ladder names its limit by text, so it has to match the variable that dens_upper_sensor_limit
// builds. The value, the cutoff and both range values take this one ladder, which keeps the four
// in the same number format whichever rung the limit selects.
constexpr Format DensityLadder = Format::Ladder(u"dens_upper_sensor_limit", family::DensityLadder);

constexpr std::u16string_view CutoffHelp = u"The density below which the density indicates zero.|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0.|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler stoppen.";
// Each text starts with an untagged section, and every further section follows its own language
// tag, as in |fr| or |de|. A bar inside a wording could be taken for the start of a tag.
constexpr std::u16string_view AnalogValueLabel = u"Dens anlog valu|fr|Val ana m vol|de|An.wert Dichte|kt|mitudo anarogusyuturyokuti";
constexpr std::u16string_view PercentRangeLabel = u"Dens % rnge|fr|% éch m vol|de|Dichte % Meßsp.|kt|mitudo % rennzi";
constexpr std::u16string_view UpperRangeValueLabel = u"Dens URV|fr|VHE masse vol|de|Meßende Dichte|kt|mitudo .b.URV.e.";
constexpr std::u16string_view LowerRangeValueLabel = u"Dens LRV|fr|VBE masse vol|de|Meßanfang Dichte|kt|mitudo .b.LRV.e.";

}  // namespace
}  // namespace density_variables

void dens_digital_units(VarBuilder& v) {
    // The 104 is also the last and highest code in DensityUnitCodes, so check both when the list
    // changes. No handling is passed, unlike drive_digital_units, which asks for ReadOnly for its
    // single unit.
    family::DigitalUnits(v, family_texts::UnitHelp, u"Dens unit|fr|Unité m vol|de|Einheit Dichte|kt|mitudo tanni", 104, density_variables::DensityUnitCodes);
}

void dens_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::DensityLabel, density_variables::DensityLadder);
}

void dens_digital_cutoff(VarBuilder& v) {
    // The threshold takes the same ladder as dens_digital_value, so it appears in the same format
    // as the reading it is held against.
    family::DigitalCutoff(v, density_variables::CutoffHelp, u"Dens Cutoff|fr|Seuil coup. Mvol|de|Dichteabbruch", density_variables::DensityLadder);
}

void dens_analog_value(VarBuilder& v) {
    // No format is passed, so this variable does not follow the density ladder; the family's
    // default applies.
    family::AnalogValue(v, density_variables::AnalogValueLabel);
}

void dens_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void dens_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void dens_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void dens_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, density_variables::PercentRangeLabel);
}

void dens_upper_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::UpperRangeValueHelp, density_variables::UpperRangeValueLabel, density_variables::DensityLadder);
}

void dens_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, density_variables::LowerRangeValueLabel, density_variables::DensityLadder);
}

void dens_upper_sensor_limit(VarBuilder& v) {
    // DensityLadder looks this variable up by name, and four other variables take their format
    // from it. The limit itself is built without a ladder.
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, u"Dens URL|fr|LHE masse vol|de|Max.Meßsp.Dichte|kt|mitudo .b.URL.e.");
}

void dens_digital_damping(VarBuilder& v) {
    // Built by the same helper as dens_additional_analog_damping; the two differ in help and label
    // only.
    family::Damping(v, family_texts::DampingHelp, u"Dens damp|fr|Amort masse vol|de|Dämpfgsw.Dichte|kt|mitudo dannpinngu");
}

void dens_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, u"Dens LRL|fr|LBE masse vol|de|Min.Meßsp.Dichte|kt|mitudo .b.LRL.e.");
}

void dens_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, u"Dens min span|fr|EMR mini masse vol|de|Min.Meßsp.Dichte|kt|mitudo saisyou supann");
}

}  // namespace qz::component::vars
