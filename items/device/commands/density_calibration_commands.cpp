// Builders of the device commands 185 and 187: a density calibration at the point that point_code
// names, and a flowing-density calibration.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

// Each builder declares a write command with one transaction that lists the same items in request
// and reply, so the values in the answer land in the variables that were sent. DeviceCommand puts
// its two status items ahead of them, which makes four reply items here and three for the
// flowing-density command.
void density_calibration(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kDensityCalibration, OPERATION_WRITE)
        .Transaction({Var(u"density_for_cal"), Var(u"point_code")}, {Var(u"density_for_cal"), Var(u"point_code")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode,
                        rc::DensityForCalibrationOutOfRange});
}

void flowing_density_calibration(CmdBuilder& c) {
    namespace rc = device_command_texts;
    // No point_code is sent, and InvalidSelection is not among the codes.
    device_command_form::DeviceCommand(c, command_numbers::kFlowingDensityCalibration, OPERATION_WRITE)
        .Transaction({Var(u"densityfd_for_cal")}, {Var(u"densityfd_for_cal")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::DensityForCalibrationOutOfRange});
}

}  // namespace qz::component::cmds
