// Builders of the device commands 198 and 199: read and write the constants of the first two density
// calibration points with a temperature coefficient, DCoef in transaction 0 and DT in transaction 1.
#include <string_view>
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace density_parameter_commands {
namespace {

// D1, K1, D2 and K2, then the coefficient.
std::vector<DataItem> Parameters(std::u16string_view coefficient) {
    return {Var(u"D1"), Var(u"K1"), Var(u"D2"), Var(u"K2"), Var(coefficient)};
}

}  // namespace
}  // namespace density_parameter_commands

void read_density_parameters(CmdBuilder& c) {
    namespace dp = density_parameter_commands;
    device_command_form::DeviceCommand(c, command_numbers::kReadDensityParameters, OPERATION_READ)
        .Transaction({}, dp::Parameters(u"DCoef"))
        .Transaction({}, dp::Parameters(u"DT"))
        .ResponseCodes({});
}

void write_density_parameters(CmdBuilder& c) {
    namespace dp = density_parameter_commands;
    namespace rc = device_command_texts;
    const std::vector<DataItem> withDCoef = dp::Parameters(u"DCoef");
    const std::vector<DataItem> withDT = dp::Parameters(u"DT");
    device_command_form::DeviceCommand(c, command_numbers::kWriteDensityParameters, OPERATION_WRITE)
        .Transaction(withDCoef, withDCoef)
        .Transaction(withDT, withDT)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::D1OutOfRange, rc::D2OutOfRange,
                        rc::K1OutOfRange, rc::K2OutOfRange, rc::TempCorrectionFactorOutOfRange});
}

}  // namespace qz::component::cmds
