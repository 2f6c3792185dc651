// The device's own form of command 3: PV current, then PV and SV only.
#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/device_files.h"
#include "items/library/commands/common_items.h"
#include "items/library/library_texts.h"

namespace qz::component::cmds {

// The device's own definition: PV current, PV and SV only.
void read_dynamic_variables_and_pv_current(CmdBuilder& c) {
    c.Number(command_numbers::kReadDynamicVariablesAndPvCurrent);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   DynamicMember(1, u"ANALOG_VALUE", DeviceMainFileAt(165, 39)),
                   DynamicMember(1, u"DIGITAL_UNITS", DeviceMainFileAt(166, 39)),
                   DynamicMember(1, u"DIGITAL_VALUE", DeviceMainFileAt(166, 77)),
                   DynamicMember(2, u"DIGITAL_UNITS", DeviceMainFileAt(167, 39)),
                   DynamicMember(2, u"DIGITAL_VALUE", DeviceMainFileAt(167, 77))});
    c.ResponseCodes({texts::Command3Success, texts::Command3UpdateFail});
}

}  // namespace qz::component::cmds
