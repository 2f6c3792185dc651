// Builders of the gas standard volume flow variables: the roles of a volume flow, formatted on the
// volume flow's own upper sensor limit, under the gas labels where the gas has its own.
#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/device/variables/volume_flow_roles.h"

namespace qz::component::vars {

void gas_vol_flow_digital_units(VarBuilder& v) { family::volume_flow::Units(v, family_texts::GasVolumeFlowUnitLabel); }
void gas_vol_flow_digital_value(VarBuilder& v) { family::volume_flow::Value(v, family_texts::GasVolumeFlowLabel); }
void gas_vol_flow_digital_cutoff(VarBuilder& v) { family::volume_flow::Cutoff(v, family_texts::GasVolumeFlowCutoffLabel); }
void gas_vol_flow_analog_value(VarBuilder& v) { family::volume_flow::AnalogValue(v, family_texts::GasVolumeFlowLabel); }
void gas_vol_flow_analog_upper_limit(VarBuilder& v) { family::volume_flow::AnalogUpperLimit(v); }
void gas_vol_flow_analog_lower_limit(VarBuilder& v) { family::volume_flow::AnalogLowerLimit(v); }
void gas_vol_flow_additional_analog_damping(VarBuilder& v) { family::volume_flow::AddedDamping(v); }
void gas_vol_flow_percent_range(VarBuilder& v) { family::volume_flow::PercentRange(v); }
void gas_vol_flow_upper_range_value(VarBuilder& v) { family::volume_flow::UpperRangeValue(v); }
void gas_vol_flow_lower_range_value(VarBuilder& v) { family::volume_flow::LowerRangeValue(v); }
// The second copy of the analog value carries the volume flow's label.
void gas_vol_flow_analog_value_1(VarBuilder& v) { family::volume_flow::VolumeFlowAnalogValue(v); }
void gas_vol_flow_upper_sensor_limit(VarBuilder& v) { family::volume_flow::UpperSensorLimit(v); }
void gas_vol_flow_lower_sensor_limit(VarBuilder& v) { family::volume_flow::LowerSensorLimit(v); }
void gas_vol_flow_minimum_span(VarBuilder& v) { family::volume_flow::MinimumSpan(v); }
void gas_vol_flow_hzfreq(VarBuilder& v) { family::volume_flow::FrequencyFactor(v); }
void gas_vol_flow_hzrate(VarBuilder& v) { family::volume_flow::RateFactor(v); }
void gas_vol_flow_p_u(VarBuilder& v) { family::volume_flow::PulsesPerUnit(v); }
void gas_vol_flow_u_p(VarBuilder& v) { family::volume_flow::UnitsPerPulse(v); }

}  // namespace qz::component::vars
