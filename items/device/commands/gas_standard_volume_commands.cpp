// Builders of the device commands 212 and 213: the gas standard volume setup as one block; the
// unit codes go with mask 0xFF, and the unit of total and inventory is read only.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace gas_standard_volume_commands {
namespace {

constexpr int32_t UnitMask = 0xFF;

// The block in wire order, with or without the unit of total and inventory.
std::vector<DataItem> Setup(bool withTotalUnit) {
    std::vector<DataItem> block = {Var(u"varEnable_GSV"), Var(u"varGas_Density"),
                                   Var(u"varGas_Standard_Volume_Flow_Unit", UnitMask)};
    if (withTotalUnit) block.push_back(Var(u"varGas_Standard_Volume_Total_and_Inventory_Unit", UnitMask));
    block.insert(block.end(), {Var(u"varSpecial_Units_Base_Volume_Flow_Units_Code", UnitMask),
                               Var(u"varSpecial_Units_Base_Volume_Time_Units_Code", UnitMask),
                               Var(u"varSpecial_Units_Conversion_Number"), Var(u"varSpecial_Units_Vol_Flow_String"),
                               Var(u"varSpecial_Units_Vol_Total_String"), Var(u"varGas_Standard_Volume_Cutoff")});
    return block;
}

}  // namespace
}  // namespace gas_standard_volume_commands

void write_GAS_STANDARD_VOLUME_PARAMETERS(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteGasStandardVolume, OPERATION_WRITE)
        .WriteBlock(gas_standard_volume_commands::Setup(false))
        .ResponseCodes({rc::InWriteProtectMode, rc::GasDensityOutOfRange, rc::GsvFlowUnitOutOfRange,
                        rc::GsvTotalUnitOutOfRange, rc::BaseVolumeFlowUnitsCodeOutOfRange,
                        rc::BaseVolumeTimeUnitsCodeOutOfRange, rc::SpecialUnitsConversionFactoryOutOfRange});
}

void read_GAS_STANDARD_VOLUME_PARAMETERS(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadGasStandardVolume, OPERATION_READ).ReadBlock(gas_standard_volume_commands::Setup(true)).ResponseCodes({});
}

}  // namespace qz::component::cmds
