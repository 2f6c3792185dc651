// Builders of the common-practice commands 55 and 64: the damping of a device variable and the added
// damping of an analog output, each chosen by its code.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

namespace damping_writes {
namespace {

// The code variable with INFO and INDEX and the damping it selects, sent and received back.
void DampingWrite(CmdBuilder& c, std::u16string_view codeVariable, DataItem requestDamping, DataItem replyDamping) {
    c.Transaction(0, {InfoIndex(Var(codeVariable)), requestDamping},
                  {Var(u"response_code"), Var(u"device_status"), InfoIndex(Var(codeVariable)), replyDamping});
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::ValueTooHigh, texts::ValueTooLow,
                     texts::TooFewDataBytes, texts::FieldDeviceSpecificError, texts::InWriteProtectMode,
                     texts::SetToNearestValue, texts::AccessRestricted});
}

}  // namespace
}  // namespace damping_writes

void write_transmitter_variable_damping_value(CmdBuilder& c) {
    c.Number(command_numbers::kWriteTransmitterVariableDamping);
    c.Operation(OPERATION_WRITE);
    damping_writes::DampingWrite(c, u"transmitter_variable_code",
                 DeviceVariableMember(u"transmitter_variable_code", u"DAMPING_VALUE", 1493, 74),
                 DeviceVariableMember(u"transmitter_variable_code", u"DAMPING_VALUE", 1499, 74));
}

void write_analog_output_analog_damping_value(CmdBuilder& c) {
    c.Number(command_numbers::kWriteAnalogOutputDamping);
    c.Operation(OPERATION_WRITE);
    damping_writes::DampingWrite(c, u"analog_output_code", AnalogOutputMember(u"ANALOG_DAMPING", 1929, 63),
                 AnalogOutputMember(u"ANALOG_DAMPING", 1935, 63));
}

}  // namespace qz::component::cmds
