// Builder of the common-practice command 33: the units and values of four device variables chosen by code.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes one read that fetches units and value of four device variables at once. The request
// sends four code variables, each INFO and INDEX, and the reply answers in the same order with a
// group of three items per code: the code itself, then the units and the value looked up in
// transmitter_variables through that code.
void read_transmitter_variables(CmdBuilder& c) {
    c.Number(command_numbers::kReadTransmitterVariables);
    c.Operation(OPERATION_READ);
    // Each group must use its own code variable in all three items, or the value of one slot would
    // be stored for another variable. The positions advance by three lines per slot: units at 95,
    // 98, 101 and 104, each value one line below.
    c.Transaction(0,
                  {InfoIndex(Var(u"transmitter_variable_code_1")), InfoIndex(Var(u"transmitter_variable_code_2")),
                   InfoIndex(Var(u"transmitter_variable_code_3")), InfoIndex(Var(u"transmitter_variable_code_4"))},
                  {Var(u"response_code"), Var(u"device_status"),
                   Var(u"transmitter_variable_code_1"),
                   DeviceVariableMember(u"transmitter_variable_code_1", u"DIGITAL_UNITS", 95, 76),
                   DeviceVariableMember(u"transmitter_variable_code_1", u"DIGITAL_VALUE", 96, 76),
                   Var(u"transmitter_variable_code_2"),
                   DeviceVariableMember(u"transmitter_variable_code_2", u"DIGITAL_UNITS", 98, 76),
                   DeviceVariableMember(u"transmitter_variable_code_2", u"DIGITAL_VALUE", 99, 76),
                   Var(u"transmitter_variable_code_3"),
                   DeviceVariableMember(u"transmitter_variable_code_3", u"DIGITAL_UNITS", 101, 76),
                   DeviceVariableMember(u"transmitter_variable_code_3", u"DIGITAL_VALUE", 102, 76),
                   Var(u"transmitter_variable_code_4"),
                   DeviceVariableMember(u"transmitter_variable_code_4", u"DIGITAL_UNITS", 104, 76),
                   DeviceVariableMember(u"transmitter_variable_code_4", u"DIGITAL_VALUE", 105, 76)});
    // One list serves the whole command, so a code says nothing about which of the four slots it
    // concerns.
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelectionMiscError, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::UpdateFail, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
