// Builders of the common-practice commands 60 and 65: an analog output's value and its range values.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes two transactions on an analog output that the request picks by analog_output_code. In
// both, the code leads the request and the members are looked up in dynamic_variables through it,
// so it has to be there before they mean anything. The read sends the code alone and gets units,
// value and percent of range back, while the write sends the units and both range values and
// receives the same items again.
void read_analog_output_and_percent_of_range(CmdBuilder& c) {
    c.Number(command_numbers::kReadAnalogOutputAndPercentRange);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {InfoIndex(Var(u"analog_output_code"))},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"analog_output_code"),
                   AnalogOutputMember(u"ANALOG_UNITS", 1742, 63), AnalogOutputMember(u"ANALOG_VALUE", 1743, 63),
                   AnalogOutputMember(u"PERCENT_RANGE", 1744, 63)});
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelectionMiscError, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::UpdateFail, texts::AccessRestricted});
}

void write_analog_output_range_values(CmdBuilder& c) {
    c.Number(command_numbers::kWriteAnalogOutputRangeValues);
    c.Operation(OPERATION_WRITE);
    // The units are marked INFO both ways, while the two range values are plain items. The reply
    // repeats the request's order eight lines further down the library file: 1964 to 1966 become
    // 1972 to 1974.
    c.Transaction(0,
                  {InfoIndex(Var(u"analog_output_code")), Info(AnalogOutputMember(u"RANGE_UNITS", 1964, 63)),
                   AnalogOutputMember(u"UPPER_RANGE_VALUE", 1965, 63), AnalogOutputMember(u"LOWER_RANGE_VALUE", 1966, 63)},
                  {Var(u"response_code"), Var(u"device_status"), InfoIndex(Var(u"analog_output_code")),
                   Info(AnalogOutputMember(u"RANGE_UNITS", 1972, 63)), AnalogOutputMember(u"UPPER_RANGE_VALUE", 1973, 63),
                   AnalogOutputMember(u"LOWER_RANGE_VALUE", 1974, 63)});
    // Code 12 already means that the upper range value is too low, so an invalid unit is reported
    // under 28 here instead of the usual 12.
    c.ResponseCodes({texts::NoSpecificError, texts::TooFewDataBytes, texts::FieldDeviceSpecificError,
                     texts::InWriteProtectMode, texts::LowerRangeValueTooHigh, texts::LowerRangeValueTooLow,
                     texts::UpperRangeValueTooHigh, texts::UpperRangeValueTooLow, texts::RangeValuesOutOfLimits,
                     texts::SpanTooSmall, texts::InvalidAnalogOutputNumber, texts::AccessRestricted,
                     texts::InvalidUnitCode28});
}

}  // namespace qz::component::cmds
