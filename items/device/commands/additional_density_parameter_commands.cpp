// Builders of the device commands 188 to 191: read and write the flowing-density constant, and the
// reference densities and tube periods of the third and fourth calibration points.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace additional_density_parameter_commands {
namespace {

// FD, behind four fields that the device fills with 0.
std::vector<DataItem> FlowingDensity() {
    return {Constant(0), Constant(0), Constant(0), Constant(0), Var(u"FD")};
}

// The constants of the third and fourth calibration points.
std::vector<DataItem> ThirdAndFourthPoints() { return {Var(u"D3"), Var(u"K3"), Var(u"D4"), Var(u"K4")}; }

}  // namespace
}  // namespace additional_density_parameter_commands

void read_flowing_density_parameters(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadFlowingDensityParameters, OPERATION_READ)
        .Transaction({}, additional_density_parameter_commands::FlowingDensity())
        .ResponseCodes({});
}

void write_flowing_density_parameters(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> data = additional_density_parameter_commands::FlowingDensity();
    device_command_form::DeviceCommand(c, command_numbers::kWriteFlowingDensityParameters, OPERATION_WRITE)
        .Transaction(data, data)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::FdCorrectionFactorOutOfRange});
}

void read_additional_density_parameters(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadAdditionalDensityParameters, OPERATION_READ)
        .Transaction({}, additional_density_parameter_commands::ThirdAndFourthPoints())
        .ResponseCodes({});
}

void write_additional_density_parameters(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> data = additional_density_parameter_commands::ThirdAndFourthPoints();
    device_command_form::DeviceCommand(c, command_numbers::kWriteAdditionalDensityParameters, OPERATION_WRITE)
        .Transaction(data, data)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::D3OutOfRange, rc::D4OutOfRange,
                        rc::K3OutOfRange, rc::K4OutOfRange});
}

}  // namespace qz::component::cmds
