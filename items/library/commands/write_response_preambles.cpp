// Builder of the common-practice command 59: the number of response preambles.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes a write of one value, the number of response preambles, which the device sends back
// after its two status items.
void write_number_of_response_preambles(CmdBuilder& c) {
    c.Number(command_numbers::kWriteResponsePreambles);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0, {Var(u"response_preambles")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"response_preambles")});
    // A count outside what the device takes is answered with code 3 or 4, depending on the side it
    // lies on.
    c.ResponseCodes({texts::NoSpecificError, texts::ValueTooHigh, texts::ValueTooLow, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
