// Builders of the device commands 164 and 165: read and write the five coefficients of a Velta sensor.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace velta_parameter_commands {
namespace {

// The coefficients from the sensor's tag, in the order both commands carry them.
std::vector<DataItem> Coefficients() {
    return {Var(u"dens_tgco"), Var(u"dens_fqco1"), Var(u"dens_fqco2"), Var(u"flow_tgco"), Var(u"flow_fqco")};
}

}  // namespace
}  // namespace velta_parameter_commands

void read_velta_parameters(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadVeltaParameters, OPERATION_READ)
        .Transaction({}, velta_parameter_commands::Coefficients())
        .ResponseCodes({});
}

void write_velta_parameters(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> coefficients = velta_parameter_commands::Coefficients();
    device_command_form::DeviceCommand(c, command_numbers::kWriteVeltaParameters, OPERATION_WRITE)
        .Transaction(coefficients, coefficients)
        .ResponseCodes({rc::TooFewDataBytesDataEntry, rc::InWriteProtectMode, rc::DensityTempGradientOutOfRange,
                        rc::DensityFrequencyConstant1OutOfRange, rc::DensityFrequencyConstant2OutOfRange,
                        rc::FlowTemperatureConstantOutOfRange, rc::FlowFrequencyConstantOutOfRange});
}

}  // namespace qz::component::cmds
