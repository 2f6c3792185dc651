// Builders of the device commands 162 and 163: one MODBUS coil or register read or written through
// HART, as a record of data type, number and one value field per kind of data.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace modbus_data_value_commands {
namespace {

// The value fields of the four kinds of data, in the record's order.
std::vector<DataItem> Values() {
    return {Var(u"varCoil_Value"), Var(u"U16_Value"), Var(u"U32_Value"), Var(u"varFloat_Value")};
}

// The whole record, then the MODBUS exception code: the reply of both commands.
std::vector<DataItem> Reply() {
    std::vector<DataItem> reply = {Var(u"varMODBUS_Data_Type_Code"), Var(u"varCoil_Number")};
    for (const DataItem& value : Values()) reply.push_back(value);
    reply.push_back(Var(u"varException_Code"));
    return reply;
}

}  // namespace
}  // namespace modbus_data_value_commands

// The whole record goes out, whatever the data type.
void write_MODBUS_DATA_VALUE(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace md = modbus_data_value_commands;
    std::vector<DataItem> request = {Var(u"varMODBUS_Data_Type_Code"), Var(u"varCoil_Number")};
    for (const DataItem& value : md::Values()) request.push_back(value);
    device_command_form::DeviceCommand(c, command_numbers::kWriteModbusDataValue, OPERATION_WRITE)
        .Transaction(request, md::Reply())
        .WriteResponseCodes({rc::InvalidSelection, rc::CoilOrStartingRegisterOutOfRange, rc::ValueOutOfRange});
}

// The data type, with INFO, and the number.
void read_MODBUS_DATA_VALUE(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace md = modbus_data_value_commands;
    const DataItem request[] = {Info(Var(u"varMODBUS_Data_Type_Code")), Var(u"varCoil_Number")};
    device_command_form::DeviceCommand(c, command_numbers::kReadModbusDataValue, OPERATION_READ)
        .Transaction(request, md::Reply())
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::CoilOrStartingRegisterOutOfRange});
}

}  // namespace qz::component::cmds
