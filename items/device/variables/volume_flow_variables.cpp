// Builders of the volume flow variables: unit, value, cutoff, sensor limits and minimum span, the
// analog-output variables and the frequency-output scaling factors, with formats that follow the
// volume flow's upper sensor limit.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace volume_flow_variables {
namespace {

// The volume-flow codes of the engineering units, by volume then by time, then the special unit.
constexpr family::UnitCode VolumeFlowUnitCodes[] = {26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23,
                                                    24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253};

constexpr Format VolumeFlowLadder = Format::Ladder(u"vol_flow_upper_sensor_limit");
constexpr std::u16string_view SensorFormat = u"10.4f";

constexpr std::u16string_view CutoffHelp = u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow.|de|Der Volumendurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist.|fr|Débit volumique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
constexpr std::u16string_view AnalogValueLabel = u"Vol flo anlog valu|fr|Val ana débit vol|de|Analogwert Vol.|kt|taiseki ryuuryou anarogusyuturyokuti";
constexpr std::u16string_view PercentRangeLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";
constexpr std::u16string_view UpperRangeValueLabel = u"Vol flo URV|fr|VHE déb vol|de|Meßende Vol.fluß|kt|taiseki ryuuryou .b.URV.e.";
constexpr std::u16string_view LowerRangeValueLabel = u"Vol flo LRV|fr|VBE déb vol|de|Meßanf.Vol.fluß|kt|taiseki ryuuryou .b.LRV.e.";

// When each frequency-output factor does not apply, by the scaling method (0 frequency equals
// flow, 1 pulses per unit, 2 units per pulse).
constexpr ValueTest FrequencyInvalid[] = {Equals(u"fo_scaling_method", 1), Equals(u"fo_scaling_method", 2)};
constexpr ValueTest PulsesPerUnitInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 2)};
constexpr ValueTest UnitsPerPulseInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 1)};

}  // namespace
}  // namespace volume_flow_variables

void vol_flow_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Vol flo unit|fr|Unité débit vol|de|Einh.Volumenfluß|kt|taiseki ryuuryou tanni", 253, volume_flow_variables::VolumeFlowUnitCodes);
}

void vol_flow_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::VolumeFlowLabel, volume_flow_variables::VolumeFlowLadder);
}

void vol_flow_digital_cutoff(VarBuilder& v) {
    family::DigitalCutoff(v, volume_flow_variables::CutoffHelp, u"Vol flo cutoff|fr|Coupure débit vol|de|Schleichm. Vol.|kt|taiseki ryuuryou kaltutoohu", volume_flow_variables::VolumeFlowLadder);
}

void vol_flow_analog_value(VarBuilder& v) {
    family::AnalogValue(v, volume_flow_variables::AnalogValueLabel);
}

void vol_flow_analog_upper_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogUpperLimitHelp, family_texts::AnalogUpperLimitLabel);
}

void vol_flow_analog_lower_limit(VarBuilder& v) {
    family::AnalogEndpoint(v, family_texts::AnalogLowerLimitHelp, family_texts::AnalogLowerLimitLabel);
}

void vol_flow_additional_analog_damping(VarBuilder& v) {
    family::Damping(v, family_texts::AddedDampingHelp, family_texts::AddedDampingLabel);
}

void vol_flow_percent_range(VarBuilder& v) {
    family::PercentRange(v, family_texts::PercentRangeHelp, volume_flow_variables::PercentRangeLabel, family::UnitPlace::AfterClasses);
}

void vol_flow_upper_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::UpperRangeValueHelp, volume_flow_variables::UpperRangeValueLabel, volume_flow_variables::VolumeFlowLadder);
}

void vol_flow_lower_range_value(VarBuilder& v) {
    family::RangeValue(v, family_texts::LowerRangeValueHelp, volume_flow_variables::LowerRangeValueLabel, volume_flow_variables::VolumeFlowLadder);
}

void vol_flow_upper_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::UpperSensorLimitHelp, u"Vol flo URL|fr|LHE déb vol|de|Max.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.URL.e.", volume_flow_variables::SensorFormat);
}

void vol_flow_lower_sensor_limit(VarBuilder& v) {
    family::SensorLimit(v, family_texts::LowerSensorLimitHelp, u"Vol flo LRL|fr|LBE déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.LRL.e.", volume_flow_variables::SensorFormat);
}

void vol_flow_minimum_span(VarBuilder& v) {
    family::SensorLimit(v, family_texts::MinimumSpanHelp, u"Vol flo min span|fr|EMR mini déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou saisyou supann", volume_flow_variables::SensorFormat);
}

void vol_flow_hzfreq(VarBuilder& v) {
    family::FrequencyScaling(v, volume_flow_variables::FrequencyInvalid, family_texts::FrequencyFactorHelp, family_texts::Hertz,
                             family_texts::FrequencyFactorLabel, Format::Fixed(u"8.2f"));
}

void vol_flow_hzrate(VarBuilder& v) {
    family::FrequencyScaling(v, volume_flow_variables::FrequencyInvalid, family_texts::RateFactorHelp, std::nullopt,
                             family_texts::RateFactorLabel, volume_flow_variables::VolumeFlowLadder);
}

void vol_flow_p_u(VarBuilder& v) {
    family::FrequencyScaling(v, volume_flow_variables::PulsesPerUnitInvalid, family_texts::PulsesPerUnitHelp, u"",
                             family_texts::PulsesPerUnitLabel, Format::Fixed(u"8.3f"));
}

void vol_flow_u_p(VarBuilder& v) {
    family::FrequencyScaling(v, volume_flow_variables::UnitsPerPulseInvalid, family_texts::UnitsPerPulseHelp, u"",
                             family_texts::UnitsPerPulseLabel, Format::Fixed(u"8.6f"));
}

}  // namespace qz::component::vars
