// Builders of the device commands 137, 138 and 139: read the HART communication settings, read and
// write the flow-switch setpoint.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace hart_parameter_and_flow_switch_commands {
namespace {

// The setpoint, the mass-flow unit that goes with it and the variable the switch watches.
std::vector<DataItem> FlowSwitch() {
    return {Var(u"flow_switch_setpoint"), Info(Var(u"mass_flow_digital_units", 0xFF)),
            Var(u"flow_switch_variable_assignment")};
}

}  // namespace
}  // namespace hart_parameter_and_flow_switch_commands

void read_misc_hart_parameters(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadMiscHartParameters, OPERATION_READ)
        .Transaction({}, {Var(u"polling_address"), Var(u"response_preambles"), Var(u"burst_variable_code_1"),
                          Var(u"burst_variable_code_2"), Var(u"burst_variable_code_3"), Var(u"burst_variable_code_4"),
                          Var(u"burst_command_number")})
        .ResponseCodes({});
}

void read_flow_switch_setpoint(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadFlowSwitchSetpoint, OPERATION_READ)
        .Transaction({}, hart_parameter_and_flow_switch_commands::FlowSwitch())
        .ResponseCodes({});
}

void write_flow_switch_setpoint(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> flowSwitch = hart_parameter_and_flow_switch_commands::FlowSwitch();
    device_command_form::DeviceCommand(c, command_numbers::kWriteFlowSwitchSetpoint, OPERATION_WRITE)
        .Transaction(flowSwitch, flowSwitch)
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytesDataEntry, rc::InWriteProtectMode,
                        rc::FlowSwitchSetpointOutOfRange});
}

}  // namespace qz::component::cmds
