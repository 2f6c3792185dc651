// Builders of the device commands 214 and 215: the tube and drive diagnostics, and the temperatures,
// resistances, counters and status words of the additional diagnostics.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void read_enhanced_diags(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadEnhancedDiagnostics, OPERATION_READ)
        .Transaction({}, {Var(u"tube_freq"), Var(u"tube_amplitude_L"), Var(u"tube_amplitude_R"), Var(u"drive_gain"),
                          Var(u"var_live_zero"), Info(Var(u"mass_flow_digital_units", 0xFF)), Var(u"board_temp_cpb")})
        .ResponseCodes({});
}

// The status words travel in the order of their register numbers, which each pair's identifiers swap.
void read_additional_diags(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kAdditionalDiagnostics, OPERATION_READ)
        .Transaction({}, {Var(u"case_temp"), Var(u"var_Input_voltage"), Var(u"Actual_Target_Amplitude"),
                          Var(u"Average_sensor_temp"), Var(u"Minimum_sensor_temp"), Var(u"Maximum_sensor_temp"),
                          Var(u"Average_electronics_temp"), Var(u"Minimum_electronics_temp"), Var(u"Wire_RTD_resistance"),
                          Var(u"Meter_RTD_resistance"), Var(u"Line_RTD_resistance"), Var(u"Power_cycle_count"),
                          Var(u"Power_on_time"), Var(u"Word_420"), Var(u"Word_419"), Var(u"Word_422"), Var(u"Word_421"),
                          Var(u"Word_424"), Var(u"Word_423"), Var(u"Word_434"), Var(u"Word_433")})
        .ResponseCodes({});
}

}  // namespace qz::component::cmds
