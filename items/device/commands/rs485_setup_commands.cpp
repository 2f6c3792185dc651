// Builders of the device commands 222 and 223: read and write the MODBUS address and mode of the
// RS-485 port.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace rs485_setup_commands {
namespace {

std::vector<DataItem> Setup() { return {Var(u"modbus_address"), Var(u"modbus_Mode")}; }

}  // namespace
}  // namespace rs485_setup_commands

void read_rs485_setup_params(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadRs485Setup, OPERATION_READ).ReadBlock(rs485_setup_commands::Setup()).ResponseCodes({});
}

void write_rs485_setup_params(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteRs485Setup, OPERATION_WRITE)
        .WriteBlock(rs485_setup_commands::Setup())
        .WriteResponseCodes({rc::InvalidSelection});
}

}  // namespace qz::component::cmds
