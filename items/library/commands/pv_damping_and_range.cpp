// Builders of the common-practice commands 34 and 35: the PV's damping value and range values.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes two writes to the quantity assigned as PV, reached as element 1 of dynamic_variables,
// so no code has to be sent to choose it. Each sends its members and lists them again after the
// two status items of the reply.
void write_pv_damping_value(CmdBuilder& c) {
    c.Number(command_numbers::kWritePvDampingValue);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0, {PvMember(u"DAMPING_VALUE", 130, 48)},
                  {Var(u"response_code"), Var(u"device_status"), PvMember(u"DAMPING_VALUE", 135, 78)});
    // Code 8 is a warning here, not an error: the value was accepted but set to the nearest
    // possible one.
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::SetToNearestValue,
                     texts::AccessRestricted});
}

void write_pv_range_values(CmdBuilder& c) {
    c.Number(command_numbers::kWritePvRangeValues);
    c.Operation(OPERATION_WRITE);
    // All three items of a direction stand on one library line, 162 for the request and 168 for
    // the reply, so the column tells them apart: 48, 90 and 132, in steps of 42.
    c.Transaction(0,
                  {Info(PvMember(u"RANGE_UNITS", 162, 48)), PvMember(u"UPPER_RANGE_VALUE", 162, 90),
                   PvMember(u"LOWER_RANGE_VALUE", 162, 132)},
                  {Var(u"response_code"), Var(u"device_status"), Info(PvMember(u"RANGE_UNITS", 168, 48)),
                   PvMember(u"UPPER_RANGE_VALUE", 168, 90), PvMember(u"LOWER_RANGE_VALUE", 168, 132)});
    // Code 14 comes first, ahead of code 0.
    c.ResponseCodes({texts::SpanTooSmall, texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::LowerRangeValueTooHigh,
                     texts::LowerRangeValueTooLow, texts::UpperRangeValueTooHigh, texts::UpperRangeValueTooLow,
                     texts::RangeValuesOutOfLimits, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
