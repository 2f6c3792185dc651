// Builder of the loop-warning list: the configuration variables to which the loop warning applies,
// referred to by identifier alone.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::arrays {
namespace loop_warning_list {
namespace {

// Element i + 1 refers to the i-th variable; do1_assignment stands twice.
constexpr std::u16string_view Variables[] = {
    u"mass_flow_additional_analog_damping", u"mass_flow_upper_range_value", u"mass_flow_lower_range_value",
    u"mass_flow_digital_cutoff", u"mass_flow_digital_damping", u"mass_flow_hzfreq",
    u"mass_flow_hzrate", u"mass_flow_p_u", u"mass_flow_u_p",
    u"temp_additional_analog_damping", u"temp_upper_range_value", u"temp_lower_range_value",
    u"temp_digital_damping", u"dens_additional_analog_damping", u"dens_upper_range_value",
    u"dens_lower_range_value", u"dens_digital_damping", u"vol_flow_digital_cutoff",
    u"vol_flow_additional_analog_damping", u"vol_flow_upper_range_value", u"vol_flow_lower_range_value",
    u"vol_flow_hzfreq", u"vol_flow_hzrate", u"vol_flow_p_u",
    u"vol_flow_u_p", u"met_direct", u"slughi",
    u"sluglo", u"flocal", u"dens_tgco",
    u"dens_fqco1", u"dens_fqco2", u"flow_tgco",
    u"flow_fqco", u"ma_1_cutoff", u"tempcal",
    u"D1", u"D2", u"D3",
    u"D4", u"K1", u"K2",
    u"K3", u"K4", u"FD",
    u"DCoef", u"primary_variable_code", u"pulse_width",
    u"polling_address", u"burst_mode_select", u"burst_command_number",
    u"mass_rate_factor", u"vol_rate_factor", u"dens_factor",
    u"fo_scaling_method", u"slug_duration", u"ao_1_fault_code",
    u"fo_fault_code", u"ao_1_fault_level", u"fo_fault_level",
    u"rt_zero", u"fcf", u"DT",
    u"LMV_fault_timeout", u"tertiary_variable_code", u"flow_pres_factor",
    u"dens_pres_factor", u"zero_pres_factor", u"flow_switch_setpoint",
    u"do1_assignment", u"chan_a", u"chan_b",
    u"drive_upper_range_value", u"drive_lower_range_value", u"poll_ctrl_1",
    u"poll_ctrl_2", u"ma_2_cutoff", u"mass_flow_upper_range_value_1",
    u"mass_flow_lower_range_value_1", u"temp_upper_range_value_1", u"temp_lower_range_value_1",
    u"dens_upper_range_value_1", u"dens_lower_range_value_1", u"vol_flow_upper_range_value_1",
    u"vol_flow_lower_range_value_1", u"drive_upper_range_value_1", u"drive_lower_range_value_1",
    u"do1_assignment", u"gas_vol_flow_digital_cutoff", u"gas_vol_flow_additional_analog_damping",
    u"gas_vol_flow_upper_range_value", u"gas_vol_flow_lower_range_value", u"gas_vol_flow_hzfreq",
    u"gas_vol_flow_hzrate", u"gas_vol_flow_p_u", u"gas_vol_flow_u_p",
    u"gas_vol_flow_upper_range_value_1", u"gas_vol_flow_lower_range_value_1", u"live_zero_vol_flow_digital_cutoff",
    u"live_zero_vol_flow_additional_analog_damping", u"live_zero_vol_flow_upper_range_value", u"live_zero_vol_flow_lower_range_value",
    u"live_zero_vol_flow_hzfreq", u"live_zero_vol_flow_hzrate", u"live_zero_vol_flow_p_u",
    u"live_zero_vol_flow_u_p", u"live_zero_vol_flow_upper_range_value_1", u"live_zero_vol_flow_lower_range_value_1",
};

}  // namespace
}  // namespace loop_warning_list

// Indexes 1 to 108, each element "None"; nothing is resolved.
void loop_warning_variables(ArrayBuilder& a) {
    // Begins the element list before the first Element call, the order that the other array
    // builders here keep too. No Label call comes before it, so this builder sets no label of its
    // own.
    a.NewElements();
    // Counts from 1, so the index is one more than the name's place in the table counted from 0:
    // mass_flow_additional_analog_damping, at place 0, gets 1, and primary_variable_code, at place
    // 46, gets 47. The table stores no indexes, so a name inserted or removed in the middle
    // renumbers every element after it, while one appended at the end leaves the existing indexes
    // as they are.
    int16_t index = 1;
    // The index goes up after each use, whether or not the name has come before, so do1_assignment
    // is given as element 70 and again as element 88; dropping the second as a duplicate would
    // move elements 89 to 108 down by one. The names are plain text, so the compiler does not
    // notice a misspelt one. Unlike ElementFrom in the dynamic-variable arrays, this call takes no
    // code or other array to choose the item by.
    for (std::u16string_view variable : loop_warning_list::Variables) a.Element(index++, variable, ITEM_VARIABLE, tables::None);
}

}  // namespace qz::component::arrays
