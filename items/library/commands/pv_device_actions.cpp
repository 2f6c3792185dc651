// Builders of the common-practice commands 38, 39, 40, 41, 43 and 44: actions on the device and on its PV.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes six commands that act on the device or on its PV. Three of them, the flag reset, the
// self test and the zero, send no data and get just the two status items back. The other three
// send one item and receive the same item after the status. The PV is element 1 of
// dynamic_variables, so these commands carry no code to choose it.
void reset_configuration_change_flag(CmdBuilder& c) {
    c.Number(command_numbers::kResetConfigurationChangeFlag);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {}, {Var(u"response_code"), Var(u"device_status")});
    c.ResponseCodes({texts::NoSpecificError, texts::FieldDeviceSpecificError, texts::InWriteProtectMode,
                     texts::AccessRestricted});
}

// The selection is an ordinary variable, so unlike the PV members it needs no library position; a
// selection that the device does not take is answered with code 2.
void eeprom_control(CmdBuilder& c) {
    c.Number(command_numbers::kEepromControl);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {Var(u"eeprom_select")}, {Var(u"response_code"), Var(u"device_status"), Var(u"eeprom_select")});
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AccessRestricted});
}

// The level sent is the PV's ANALOG_VALUE, with codes 3 and 4 for a level out of reach and code 11
// for a device in multidrop mode.
void enter_exit_fixed_pv_current_mode(CmdBuilder& c) {
    c.Number(command_numbers::kFixPvCurrent);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {PvMember(u"ANALOG_VALUE", 331, 48)},
                  {Var(u"response_code"), Var(u"device_status"), PvMember(u"ANALOG_VALUE", 335, 78)});
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::InMultidropMode,
                     texts::AccessRestricted});
}

void perform_transmitter_self_test(CmdBuilder& c) {
    c.Number(command_numbers::kPerformSelfTest);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {}, {Var(u"response_code"), Var(u"device_status")});
    // Code 7 is not in this list, unlike in those of the other five commands here.
    c.ResponseCodes({texts::NoSpecificError, texts::FieldDeviceSpecificError, texts::AccessRestricted});
}

void set_pv_zero(CmdBuilder& c) {
    c.Number(command_numbers::kSetPvZero);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {}, {Var(u"response_code"), Var(u"device_status")});
    // Codes 9 and 10 are PROCESS_ERROR rows: with no data sent, what can be too high or too low is
    // the applied process, not an entry.
    c.ResponseCodes({texts::NoSpecificError, texts::FieldDeviceSpecificError, texts::InWriteProtectMode,
                     texts::AppliedProcessTooHigh, texts::AppliedProcessTooLow, texts::AccessRestricted});
}

void write_pv_units(CmdBuilder& c) {
    c.Number(command_numbers::kWritePvUnits);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0, {PvMember(u"DIGITAL_UNITS", 440, 48)},
                  {Var(u"response_code"), Var(u"device_status"), PvMember(u"DIGITAL_UNITS", 445, 78)});
    // A unit that is not taken comes back as code 2, whereas command 53 has code 12 for it.
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
