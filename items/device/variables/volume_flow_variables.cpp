// Builders of the volume flow variables: unit, value, cutoff, sensor limits and minimum span, the
// analog-output variables and the frequency-output scaling factors, with formats that follow the
// volume flow's upper sensor limit.
#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/device/variables/volume_flow_roles.h"

namespace qz::component::vars {

// Binds each volume flow variable to its role in family::volume_flow, which does the work. The
// functions hold no logic or state of their own; they pass the builder on, and three of them add a
// label. Formats, help texts and validity are therefore changed in the roles, where the change
// also reaches other quantities that use them.
void vol_flow_digital_units(VarBuilder& v) { family::volume_flow::Units(v, u"Vol flo unit|fr|Unité débit vol|de|Einh.Volumenfluß|kt|taiseki ryuuryou tanni"); }
void vol_flow_digital_value(VarBuilder& v) { family::volume_flow::Value(v, family_texts::VolumeFlowLabel); }
void vol_flow_digital_cutoff(VarBuilder& v) { family::volume_flow::Cutoff(v, u"Vol flo cutoff|fr|Coupure débit vol|de|Schleichm. Vol.|kt|taiseki ryuuryou kaltutoohu"); }
void vol_flow_analog_value(VarBuilder& v) { family::volume_flow::VolumeFlowAnalogValue(v); }
void vol_flow_analog_upper_limit(VarBuilder& v) { family::volume_flow::AnalogUpperLimit(v); }
void vol_flow_analog_lower_limit(VarBuilder& v) { family::volume_flow::AnalogLowerLimit(v); }
void vol_flow_additional_analog_damping(VarBuilder& v) { family::volume_flow::AddedDamping(v); }
void vol_flow_percent_range(VarBuilder& v) { family::volume_flow::PercentRange(v); }
void vol_flow_upper_range_value(VarBuilder& v) { family::volume_flow::UpperRangeValue(v); }
void vol_flow_lower_range_value(VarBuilder& v) { family::volume_flow::LowerRangeValue(v); }
// The display format of the other flow values refers to this variable by the name
// vol_flow_upper_sensor_limit, so renaming it also means changing the string in the roles.
void vol_flow_upper_sensor_limit(VarBuilder& v) { family::volume_flow::UpperSensorLimit(v); }
void vol_flow_lower_sensor_limit(VarBuilder& v) { family::volume_flow::LowerSensorLimit(v); }
void vol_flow_minimum_span(VarBuilder& v) { family::volume_flow::MinimumSpan(v); }
void vol_flow_hzfreq(VarBuilder& v) { family::volume_flow::FrequencyFactor(v); }
void vol_flow_hzrate(VarBuilder& v) { family::volume_flow::RateFactor(v); }
// Valid only under scaling method 1, and vol_flow_u_p only under method 2, so the two are not
// valid together.
void vol_flow_p_u(VarBuilder& v) { family::volume_flow::PulsesPerUnit(v); }
void vol_flow_u_p(VarBuilder& v) { family::volume_flow::UnitsPerPulse(v); }

}  // namespace qz::component::vars
