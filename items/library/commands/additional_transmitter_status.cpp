// Builder of the common-practice command 48: the additional transmitter status.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

void read_additional_transmitter_status(CmdBuilder& c) {
    c.Number(command_numbers::kAdditionalStatus);
    c.Operation(OPERATION_READ);
    // Data bytes 0 to 20 after the status items; the saturated and fixed flags run from outputs 17-24
    // down to 1-8, and status bytes 6 to 12 come last.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   Var(u"xmtr_specific_status_0"), Var(u"xmtr_specific_status_1"), Var(u"xmtr_specific_status_2"),
                   Var(u"xmtr_specific_status_3"), Var(u"xmtr_specific_status_4"), Var(u"xmtr_specific_status_5"),
                   Var(u"extended_fld_device_status"), Var(u"operatingMode"),
                   Var(u"analog_output_saturated3"), Var(u"analog_output_saturated2"), Var(u"analog_output_saturated1"),
                   Var(u"analog_output_fixed3"), Var(u"analog_output_fixed2"), Var(u"analog_output_fixed1"),
                   Var(u"xmtr_specific_status_6"), Var(u"xmtr_specific_status_7"), Var(u"xmtr_specific_status_8"),
                   Var(u"xmtr_specific_status_9"), Var(u"xmtr_specific_status_10"), Var(u"xmtr_specific_status_11"),
                   Var(u"xmtr_specific_status_12")});
    c.ResponseCodes({texts::NoSpecificError, texts::FieldDeviceSpecificError, texts::UpdateInProgress,
                     texts::AccessRestricted});
}

}  // namespace qz::component::cmds
