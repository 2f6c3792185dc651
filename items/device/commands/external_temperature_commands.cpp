// Builders of the device commands 218 and 219: read and write the external temperature
// configuration (enabled, static temperature, temperature unit).
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace external_temperature_commands {
namespace {

// Supplies the one list of items that both commands below use, so the read and the write agree on
// content and order: the enable setting, the temperature, then its unit. The read passes the list
// to ReadBlock, the write to WriteBlock. The unit comes last, masked with 0xFF and marked INFO,
// unlike the two items before it.
std::vector<DataItem> Configuration() {
    return {Var(u"enable_extern_temp"), Var(u"static_temperature"), Info(Var(u"temp_digital_units", 0xFF))};
}

}  // namespace
}  // namespace external_temperature_commands

void read_external_temperature_configuration(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadExternalTemperature, OPERATION_READ)
        .ReadBlock(external_temperature_commands::Configuration())
        .ResponseCodes({});
}

void write_external_temperature_configuration(CmdBuilder& c) {
    namespace rc = device_command_texts;
    // The codes given here match the three items of the block: a bad unit, a bad option and a
    // temperature out of range.
    device_command_form::DeviceCommand(c, command_numbers::kWriteExternalTemperature, OPERATION_WRITE)
        .WriteBlock(external_temperature_commands::Configuration())
        .WriteResponseCodes({rc::InvalidUnitCode2, rc::InvalidOptionCode11, rc::StaticTemperatureOutOfRange});
}

}  // namespace qz::component::cmds
