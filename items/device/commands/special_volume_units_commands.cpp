// Builders of the device commands 140 and 141: read and write the special volume unit.
#include <vector>

#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace special_volume_units_commands {
namespace {

// The special volume unit as both commands carry it: base volume and time units, conversion factor,
// and the texts of its flow and total.
std::vector<DataItem> SpecialVolumeUnit() {
    return {Var(u"sp_volume"), Var(u"sp_volume_time"), Var(u"sp_volume_fact"), Var(u"sp_volume_rate_text"),
            Var(u"sp_volume_total_text")};
}

}  // namespace
}  // namespace special_volume_units_commands

void read_static_data_special_volume_units(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, 140, OPERATION_READ)
        .Transaction({}, special_volume_units_commands::SpecialVolumeUnit())
        .ResponseCodes({});
}

void write_data_special_volume_units(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> unit = special_volume_units_commands::SpecialVolumeUnit();
    device_command_form::DeviceCommand(c, 141, OPERATION_WRITE)
        .Transaction(unit, unit)
        .ResponseCodes({rc::TooFewDataBytesDataEntry, rc::InWriteProtectMode, rc::VolumeConversionNumberOutOfRange,
                        rc::InvalidBaseVolumeTimeUnit, rc::InvalidBaseVolumeFlowUnit});
}

}  // namespace qz::component::cmds
