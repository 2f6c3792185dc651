// Builders of the device commands 155 and 157: write the flow calibration factor, write the slug-flow
// density limits with the density cutoff and its unit.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void write_flow_cal_number(CmdBuilder& c) {
    namespace rc = device_command_texts;
    // One transaction per variable that holds the factor: the other sensors' and the Velta sensors'.
    device_command_form::DeviceCommand(c, command_numbers::kWriteFlowCalNumber, OPERATION_WRITE)
        .Transaction({Var(u"flocal")}, {Var(u"flocal")})
        .Transaction({Var(u"fcf")}, {Var(u"fcf")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::IncorrectFormat});
}

void write_density_limits(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto limits = {Var(u"slughi"), Var(u"sluglo"), Var(u"slug_duration"), Var(u"dens_digital_cutoff"),
                         Info(Var(u"dens_digital_units", 0xFF))};
    device_command_form::DeviceCommand(c, command_numbers::kWriteDensityLimits, OPERATION_WRITE)
        .Transaction(limits, limits)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::DensityHighLimitOutOfRange,
                        rc::DensityLowLimitOutOfRange, rc::SlugDurationOutOfRange, rc::DensityCutoffOutOfRange,
                        rc::InvalidDensityCutoffUnits});
}

}  // namespace qz::component::cmds
