// Builders of the device commands 175 and 176: read and write the temperature calibration factor.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

// Both commands carry tempcal as their only item: the read has an empty request and finds it in
// the reply, the write has it in both.
void read_temperature_cal_factor(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadCalibrationFactor, OPERATION_READ).Transaction({}, {Var(u"tempcal")}).ResponseCodes({});
}

// Request and reply each build their own tempcal item, so a change to one must be repeated in the
// other.
void write_temperature_cal_factor(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteCalibrationFactor, OPERATION_WRITE)
        .Transaction({Var(u"tempcal")}, {Var(u"tempcal")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::IncorrectFormat});
}

}  // namespace qz::component::cmds
