// Builders of the device commands 140 and 141: read and write the user-defined volume unit.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace user_volume_unit_commands {
namespace {

// The user-defined volume unit as both commands carry it: base volume and time units, conversion factor,
// and the texts of its flow and total.
std::vector<DataItem> UserVolumeUnit() {
    return {Var(u"sp_volume"), Var(u"sp_volume_time"), Var(u"sp_volume_fact"), Var(u"sp_volume_rate_text"),
            Var(u"sp_volume_total_text")};
}

}  // namespace
}  // namespace user_volume_unit_commands

void read_static_data_special_volume_units(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadUserVolumeUnits, OPERATION_READ)
        .Transaction({}, user_volume_unit_commands::UserVolumeUnit())
        .ResponseCodes({});
}

void write_data_special_volume_units(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> unit = user_volume_unit_commands::UserVolumeUnit();
    device_command_form::DeviceCommand(c, command_numbers::kWriteUserVolumeUnits, OPERATION_WRITE)
        .Transaction(unit, unit)
        .ResponseCodes({rc::TooFewDataBytesDataEntry, rc::InWriteProtectMode, rc::VolumeConversionNumberOutOfRange,
                        rc::InvalidBaseVolumeTimeUnit, rc::InvalidBaseVolumeFlowUnit});
}

}  // namespace qz::component::cmds
