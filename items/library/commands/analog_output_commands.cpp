// Builders of the common-practice commands 66, 67, 68 and 70: fixed mode, zero and gain trims and
// endpoint values of an analog output chosen by its number.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

namespace analog_output_commands {
namespace {

// The output's number, units and level sent; the reply carries them back after the status items.
void OutputLevelTransaction(CmdBuilder& c, DataItem replyCode, int unitsRequest, int valueRequest, int unitsReply,
                            int valueReply) {
    // The code variable goes first as INFO and INDEX because the two members after it are looked
    // up through it. The reply's copy of the code comes in ready made, since command 66 marks it
    // INFO and INDEX while both trims pass it plain. The four positions are bare integers of one
    // type, so a swapped pair would still compile and only put an item at the wrong library line.
    c.Transaction(0,
                  {InfoIndex(Var(u"analog_output_code")), AnalogOutputMember(u"ANALOG_UNITS", unitsRequest, 63),
                   AnalogOutputMember(u"ANALOG_VALUE", valueRequest, 63)},
                  {Var(u"response_code"), Var(u"device_status"), replyCode,
                   AnalogOutputMember(u"ANALOG_UNITS", unitsReply, 63), AnalogOutputMember(u"ANALOG_VALUE", valueReply, 63)});
}

// The codes of both trims.
void TrimResponseCodes(CmdBuilder& c) {
    // Codes 0, 3 to 7, 9, 11, 12, 15 and 16. Code 9 is what sets the trims apart from command 66:
    // a trim can be refused because the output is not in analog output mode.
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::NotInAnalogOutputMode,
                     texts::InMultidropMode, texts::InvalidUnit, texts::InvalidAnalogOutputNumber,
                     texts::AccessRestricted});
}

}  // namespace
}  // namespace analog_output_commands

void enter_exit_fixed_analog_output_mode(CmdBuilder& c) {
    c.Number(command_numbers::kFixAnalogOutput);
    c.Operation(OPERATION_COMMAND);
    analog_output_commands::OutputLevelTransaction(c, InfoIndex(Var(u"analog_output_code")), 2007, 2008, 2014, 2015);
    // The list has no code 9, so it can't share the trims' helper.
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::InMultidropMode,
                     texts::InvalidUnit, texts::InvalidAnalogOutputNumber, texts::AccessRestricted});
}

void trim_analog_output_zero(CmdBuilder& c) {
    c.Number(command_numbers::kTrimAnalogOutputZero);
    c.Operation(OPERATION_COMMAND);
    analog_output_commands::OutputLevelTransaction(c, Var(u"analog_output_code"), 2045, 2046, 2052, 2053);
    analog_output_commands::TrimResponseCodes(c);
}

void trim_analog_output_gain(CmdBuilder& c) {
    c.Number(command_numbers::kTrimAnalogOutputGain);
    c.Operation(OPERATION_COMMAND);
    analog_output_commands::OutputLevelTransaction(c, Var(u"analog_output_code"), 2084, 2085, 2091, 2092);
    analog_output_commands::TrimResponseCodes(c);
}

// The request holds nothing but the output's code; the units and both endpoints come back through
// the same code.
void read_analog_output_endpoint_values(CmdBuilder& c) {
    c.Number(command_numbers::kReadAnalogOutputEndpoints);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {InfoIndex(Var(u"analog_output_code"))},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"analog_output_code"),
                   AnalogOutputMember(u"ANALOG_UNITS", 2161, 63), AnalogOutputMember(u"UPPER_ENDPOINT_VALUE", 2162, 63),
                   AnalogOutputMember(u"LOWER_ENDPOINT_VALUE", 2163, 63)});
    // Code 2 is taken in its MISC_ERROR form here, as in the other reads that choose an item by
    // code.
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelectionMiscError, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
