// Builders of the device commands 130 and 133: read and write the user-defined mass unit.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace user_mass_unit_commands {
namespace {

// The user-defined mass unit as both commands carry it: base mass and time units, conversion factor, and
// the texts of its flow and total.
std::vector<DataItem> UserMassUnit() {
    return {Var(u"sp_mass"), Var(u"sp_mass_time"), Var(u"sp_mass_fact"), Var(u"sp_mass_rate_text"),
            Var(u"sp_mass_total_text")};
}

}  // namespace
}  // namespace user_mass_unit_commands

void read_static_data_special_mass_units(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadUserMassUnits, OPERATION_READ)
        .Transaction({}, user_mass_unit_commands::UserMassUnit())
        .ResponseCodes({});
}

void write_data_special_mass_units(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> unit = user_mass_unit_commands::UserMassUnit();
    device_command_form::DeviceCommand(c, command_numbers::kWriteUserMassUnits, OPERATION_WRITE)
        .Transaction(unit, unit)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::MassConversionNumberOutOfRange,
                        rc::InvalidBaseMassTimeUnit, rc::InvalidBaseFlowUnit});
}

}  // namespace qz::component::cmds
