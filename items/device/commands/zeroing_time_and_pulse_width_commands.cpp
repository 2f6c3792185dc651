// Builders of the device commands 167 to 170: read and write the zero time and the maximum pulse width.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void read_zeroing_time(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadZeroingTime, OPERATION_READ).Transaction({}, {Var(u"max_zero")}).ResponseCodes({});
}

void write_zeroing_time(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteZeroingTime, OPERATION_WRITE)
        .Transaction({Var(u"max_zero")}, {Var(u"max_zero")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::MaximumZeroingTimeOutOfRange});
}

// The pulse width writes with the lower number and reads with the higher.
void write_max_pulse_width(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteMaxPulseWidth, OPERATION_WRITE)
        .Transaction({Var(u"pulse_width")}, {Var(u"pulse_width")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::MaximumPulseWidthOutOfRange});
}

void read_max_pulse_width(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadMaxPulseWidth, OPERATION_READ).Transaction({}, {Var(u"pulse_width")}).ResponseCodes({});
}

}  // namespace qz::component::cmds
