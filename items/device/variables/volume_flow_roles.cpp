// The roles of a volume flow's variables.
#include "items/device/variables/volume_flow_roles.h"

#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::family::volume_flow {
namespace {

// Turns each role of a volume flow variable into one call of a shared family helper, adding the
// texts, format and validity tests that suit a volume flow. Units, Value, Cutoff and AnalogValue
// take their label from the caller; the remaining roles fix it here, so every quantity that uses
// them shows the same wording. Values on the flow scale use this format, which refers to the upper
// sensor limit by variable name. The sensor limits and the minimum span use a fixed format
// instead, so the limit's own format does not depend on itself.
constexpr Format Ladder = Format::Ladder(u"vol_flow_upper_sensor_limit");
// Ten characters with four decimals: 12345.6789 fills the width exactly.
constexpr std::u16string_view SensorFormat = u"10.4f";

constexpr std::u16string_view CutoffHelp =
    u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow."
    u"|de|Der Volumendurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist."
    u"|fr|Débit volumique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
// Used only by VolumeFlowAnalogValue. A quantity with its own wording goes through AnalogValue and
// passes its label.
constexpr std::u16string_view AnalogValueLabel = u"Vol flo anlog valu|fr|Val ana débit vol|de|Analogwert Vol.|kt|taiseki ryuuryou anarogusyuturyokuti";
constexpr std::u16string_view PercentRangeLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";
constexpr std::u16string_view UpperRangeValueLabel = u"Vol flo URV|fr|VHE déb vol|de|Meßende Vol.fluß|kt|taiseki ryuuryou .b.URV.e.";
constexpr std::u16string_view LowerRangeValueLabel = u"Vol flo LRV|fr|VBE déb vol|de|Meßanf.Vol.fluß|kt|taiseki ryuuryou .b.LRV.e.";

// When each frequency-output factor does not apply, by the scaling method (0 frequency equals
// flow, 1 pulses per unit, 2 units per pulse).
constexpr ValueTest FrequencyInvalid[] = {Equals(u"fo_scaling_method", 1), Equals(u"fo_scaling_method", 2)};
// The lists name the methods that rule a factor out. With method 1, the frequency and
// units-per-pulse lists both match and this one does not, so only pulses per unit remains. A
// further method, say 3, would match none of the lists and would have to be added to all three.
constexpr ValueTest PulsesPerUnitInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 2)};
constexpr ValueTest UnitsPerPulseInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 1)};

}  // namespace

void Units(VarBuilder& v, std::u16string_view label) {
    DigitalUnits(v, family_texts::UnitHelp, label, 253, VolumeFlowUnitCodes);
}
void Value(VarBuilder& v, std::u16string_view label) { DigitalValue(v, label, Ladder); }
void Cutoff(VarBuilder& v, std::u16string_view label) { DigitalCutoff(v, CutoffHelp, label, Ladder); }
// The family qualifier is needed: without it the name would find this same function, which takes
// the same arguments, and the call would recurse without end.
void AnalogValue(VarBuilder& v, std::u16string_view label) { family::AnalogValue(v, label); }
void VolumeFlowAnalogValue(VarBuilder& v) { family::AnalogValue(v, AnalogValueLabel); }
void AnalogUpperLimit(VarBuilder& v) {
    AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}
void AnalogLowerLimit(VarBuilder& v) {
    AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}
void AddedDamping(VarBuilder& v) { Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel); }
// The one-parameter function declared here hides the family's function of the same name from
// ordinary lookup, hence the qualifier in the call.
void PercentRange(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, PercentRangeLabel, UnitPlace::AfterClasses);
}
void UpperRangeValue(VarBuilder& v) { RangeValue(v, family_texts::UpperRangeValueHelp, UpperRangeValueLabel, Ladder); }
void LowerRangeValue(VarBuilder& v) { RangeValue(v, family_texts::LowerRangeValueHelp, LowerRangeValueLabel, Ladder); }
void UpperSensorLimit(VarBuilder& v) {
    SensorLimit(v, family_texts::UpperSensorLimitHelp, u"Vol flo URL|fr|LHE déb vol|de|Max.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.URL.e.", SensorFormat);
}
void LowerSensorLimit(VarBuilder& v) {
    SensorLimit(v, family_texts::LowerSensorLimitHelp, u"Vol flo LRL|fr|LBE déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.LRL.e.", SensorFormat);
}
void MinimumSpan(VarBuilder& v) {
    SensorLimit(v, family_texts::MinimumSpanHelp, u"Vol flo min span|fr|EMR mini déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou saisyou supann", SensorFormat);
}
// Shares its validity list with RateFactor, since the two describe one scaling together: a
// frequency and the flow it stands for. Both apply under method 0 only.
void FrequencyFactor(VarBuilder& v) {
    FrequencyScaling(v, FrequencyInvalid, family_texts::FrequencyFactorHelp, family_texts::Hertz, family_texts::FrequencyFactorLabel,
                     Format::Fixed(u"8.2f"));
}
void RateFactor(VarBuilder& v) {
    // The rate is a flow, so it uses the format tied to the sensor limit. std::nullopt passes no
    // unit text at all, whereas the other three frequency-output roles pass a string.
    FrequencyScaling(v, FrequencyInvalid, family_texts::RateFactorHelp, std::nullopt, family_texts::RateFactorLabel, Ladder);
}
void PulsesPerUnit(VarBuilder& v) {
    FrequencyScaling(v, PulsesPerUnitInvalid, family_texts::PulsesPerUnitHelp, u"", family_texts::PulsesPerUnitLabel, Format::Fixed(u"8.3f"));
}
void UnitsPerPulse(VarBuilder& v) {
    // Six decimals keep small quantities visible: 0.000125 fills the eight characters, but with
    // the three decimals used for pulses per unit it would be shown as 0.000.
    FrequencyScaling(v, UnitsPerPulseInvalid, family_texts::UnitsPerPulseHelp, u"", family_texts::UnitsPerPulseLabel, Format::Fixed(u"8.6f"));
}

}  // namespace qz::component::family::volume_flow
