// Builders of the device commands 178, 179 and 184: write and read the zero value of the zero
// calibration, with its deviation, and stop a zero calibration.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace zeroing_commands {
namespace {

// The unit code "Not used", which the device sends ahead of the zero value.
constexpr int16_t UnitNotUsed = 250;

}  // namespace
}  // namespace zeroing_commands

void write_zeroing_info(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const DataItem unit = Constant(zeroing_commands::UnitNotUsed);
    device_command_form::DeviceCommand(c, command_numbers::kWriteZeroingInfo, OPERATION_WRITE)
        .Transaction({unit, Var(u"rt_zero")}, {unit, Var(u"rt_zero")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode});
}

void read_zeroing_info(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadZeroingInfo, OPERATION_READ)
        .Transaction({}, {Var(u"rt_sigma"), Constant(zeroing_commands::UnitNotUsed), Var(u"rt_zero")})
        .ResponseCodes({});
}

void stop_zeroing(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kStopZeroing, OPERATION_COMMAND).Transaction({}, {}).ResponseCodes({});
}

}  // namespace qz::component::cmds
