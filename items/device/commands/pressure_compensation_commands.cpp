// Builders of the device commands 204 and 205: write and read the pressure compensation settings.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace pressure_compensation_commands {
namespace {

// The settings, with the pressure unit twice, each time as a whole byte with the INFO qualifier.
std::vector<DataItem> Settings() {
    const DataItem unit = Info(Var(u"pres_digital_units", 0xFF));
    return {Var(u"flow_pres_factor"), Var(u"dens_pres_factor"), unit, Var(u"zero_pres_factor"),
            Var(u"enable_pres_comp"), Var(u"static_pressure"),  unit};
}

}  // namespace
}  // namespace pressure_compensation_commands

void write_pressure_compensation_factors(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> settings = pressure_compensation_commands::Settings();
    device_command_form::DeviceCommand(c, command_numbers::kWritePressureCompensation, OPERATION_WRITE)
        .Transaction(settings, settings)
        .ResponseCodes({rc::InvalidUnitCode2, rc::TooFewDataBytes, rc::InWriteProtectMode,
                        rc::ZeroPressureCorrectionPointTooLow, rc::DensityPressureCorrectionOutOfRange,
                        rc::FlowPressureCorrectionOutOfRange, rc::InvalidOptionCode14, rc::StaticPressureOutOfRange});
}

void read_pressure_compensation_factors(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadPressureCompensation, OPERATION_READ)
        .Transaction({}, pressure_compensation_commands::Settings())
        .ResponseCodes({});
}

}  // namespace qz::component::cmds
