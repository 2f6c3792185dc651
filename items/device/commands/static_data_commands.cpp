// Builders of the device commands 128 and 129: read and write the static sensor data (flange type,
// liner material, sensor model and material, sensor type).
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace static_data_commands {
namespace {

// The static sensor data as both commands carry it; three fields of the block stay constant.
std::vector<DataItem> StaticSensorData() {
    return {Var(u"zov_flange_type"), Constant(250),          Constant(250),       Constant(250),
            Var(u"liner_matl"),      Var(u"sensor_model"),   Var(u"sensor_matl"), Var(u"sens_type_code")};
}

}  // namespace
}  // namespace static_data_commands

void read_static_data_material_and_sensor(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadStaticData, OPERATION_READ)
        .Transaction({}, static_data_commands::StaticSensorData())
        .ResponseCodes({});
}

void write_static_data_material_and_sensor(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const std::vector<DataItem> block = static_data_commands::StaticSensorData();
    device_command_form::DeviceCommand(c, command_numbers::kWriteStaticData, OPERATION_WRITE)
        .Transaction(block, block)
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::InvalidFlangeType, rc::InvalidLinerMaterialCode,
                        rc::InvalidSensorMaterialCode, rc::InvalidSensorTypeCode});
}

}  // namespace qz::component::cmds
