// Builders of the common-practice commands 54 and 63: the information of a device variable and of an
// analog output, each chosen by its code.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

namespace information_reads {
namespace {

// The codes of both information reads.
void InformationReadResponseCodes(CmdBuilder& c) {
    // Codes 0, 2, 5, 6 and 16. Code 2 is the MISC_ERROR row, not the DATA_ENTRY_ERROR row that the
    // writes use.
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelectionMiscError, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::AccessRestricted});
}

}  // namespace
}  // namespace information_reads

// Sends one device variable code and gets that variable's sensor data back. The code is INFO and
// INDEX in the request but plain in the reply, and each member after it is looked up in
// transmitter_variables through it.
void read_transmitter_variable_information(CmdBuilder& c) {
    c.Number(command_numbers::kReadTransmitterVariableInformation);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {InfoIndex(Var(u"transmitter_variable_code"))},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"transmitter_variable_code"),
                   DeviceVariableMember(u"transmitter_variable_code", u"SENSOR_SERIAL_NUMBER", 1463, 74),
                   DeviceVariableMember(u"transmitter_variable_code", u"SENSOR_UNITS", 1464, 74),
                   DeviceVariableMember(u"transmitter_variable_code", u"UPPER_SENSOR_LIMIT", 1465, 74),
                   DeviceVariableMember(u"transmitter_variable_code", u"LOWER_SENSOR_LIMIT", 1466, 74),
                   DeviceVariableMember(u"transmitter_variable_code", u"DAMPING_VALUE", 1467, 74),
                   DeviceVariableMember(u"transmitter_variable_code", u"MINIMUM_SPAN", 1468, 74)});
    information_reads::InformationReadResponseCodes(c);
}

// The counterpart for an analog output: the members come from dynamic_variables through
// analog_output_code, so they belong to the quantity that this output carries.
void read_analog_output_information(CmdBuilder& c) {
    c.Number(command_numbers::kReadAnalogOutputInformation);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {InfoIndex(Var(u"analog_output_code"))},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"analog_output_code"),
                   AnalogOutputMember(u"ALARM_CODE", 1899, 63), AnalogOutputMember(u"TRANSFER_FUNCTION", 1900, 63),
                   AnalogOutputMember(u"RANGE_UNITS", 1901, 63), AnalogOutputMember(u"UPPER_RANGE_VALUE", 1902, 63),
                   AnalogOutputMember(u"LOWER_RANGE_VALUE", 1903, 63), AnalogOutputMember(u"ANALOG_DAMPING", 1904, 63)});
    information_reads::InformationReadResponseCodes(c);
}

}  // namespace qz::component::cmds
