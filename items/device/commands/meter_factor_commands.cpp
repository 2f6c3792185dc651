// Builders of the device commands 208 and 209: write and read the meter factors of mass flow,
// density and volume flow, as one block.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace meter_factor_commands {
namespace {

// Mass, density, volume: the order on the wire.
std::vector<DataItem> Factors() { return {Var(u"mass_rate_factor"), Var(u"dens_factor"), Var(u"vol_rate_factor")}; }

}  // namespace
}  // namespace meter_factor_commands

void write_meter_factors(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteMeterFactors, OPERATION_WRITE)
        .WriteBlock(meter_factor_commands::Factors())
        .WriteResponseCodes({rc::MassRateFactorOutOfRange, rc::DensityFactorOutOfRange, rc::VolumeRateFactorOutOfRange});
}

void read_meter_factors(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadMeterFactors, OPERATION_READ).ReadBlock(meter_factor_commands::Factors()).ResponseCodes({});
}

}  // namespace qz::component::cmds
