// Builders of the common-practice commands 45, 46 and 49: the PV's current trims and its sensor serial number.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

namespace pv_current_trims {
namespace {

// One member of the PV's collection sent, and received back after the two status items.
void PvMemberBothWays(CmdBuilder& c, std::u16string_view member, int requestLine, int replyLine) {
    c.Transaction(0, {PvMember(member, requestLine, 48)},
                  {Var(u"response_code"), Var(u"device_status"), PvMember(member, replyLine, 78)});
}

// The codes of both current trims.
void TrimResponseCodes(CmdBuilder& c) {
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::NotInFixedCurrentMode,
                     texts::InMultidropMode, texts::AccessRestricted});
}

}  // namespace
}  // namespace pv_current_trims

void trim_pv_current_dac_zero(CmdBuilder& c) {
    c.Number(command_numbers::kTrimPvCurrentZero);
    c.Operation(OPERATION_COMMAND);
    pv_current_trims::PvMemberBothWays(c, u"ANALOG_VALUE", 470, 475);
    pv_current_trims::TrimResponseCodes(c);
}

void trim_pv_current_dac_gain(CmdBuilder& c) {
    c.Number(command_numbers::kTrimPvCurrentGain);
    c.Operation(OPERATION_COMMAND);
    pv_current_trims::PvMemberBothWays(c, u"ANALOG_VALUE", 503, 508);
    pv_current_trims::TrimResponseCodes(c);
}

void write_pv_sensor_serial_number(CmdBuilder& c) {
    c.Number(command_numbers::kWritePvSensorSerialNumber);
    c.Operation(OPERATION_WRITE);
    pv_current_trims::PvMemberBothWays(c, u"SENSOR_SERIAL_NUMBER", 1215, 1220);
    c.ResponseCodes({texts::NoSpecificError, texts::TooFewDataBytes, texts::FieldDeviceSpecificError,
                     texts::InWriteProtectMode, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
