// Builders of the device commands 142 and 143: the display precision of the process variable whose
// code Process_Variable_Code_index holds, landing in that code's elements of the two arrays.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace display_precision_commands {
namespace {

constexpr device_command_form::IndexedArray kCodes{u"Process_Variable_Code_infomation", u"Process_Variable_Code_index"};
constexpr device_command_form::IndexedArray kPrecisions{u"Precision_information", u"Process_Variable_Code_index"};
// The columns of the references through the two arrays.
constexpr int CodesColumn = 61;
constexpr int PrecisionsColumn = 50;

}  // namespace
}  // namespace display_precision_commands

void read_display_precision(CmdBuilder& c) {
    namespace dp = display_precision_commands;
    device_command_form::DeviceCommand(c, command_numbers::kReadDisplayPrecision, OPERATION_READ)
        .Transaction({dp::kCodes.Index()},
                     {dp::kCodes.Element(2345, dp::CodesColumn), dp::kPrecisions.Element(2346, dp::PrecisionsColumn)})
        .ResponseCodes({});
}

// The same code 11 as the static-data write.
void write_display_precision(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace dp = display_precision_commands;
    device_command_form::DeviceCommand(c, command_numbers::kWriteDisplayPrecision, OPERATION_WRITE)
        .Transaction({dp::kCodes.Index(), dp::kPrecisions.Element(2368, dp::PrecisionsColumn)},
                     {dp::kCodes.Element(2373, dp::CodesColumn), dp::kPrecisions.Element(2374, dp::PrecisionsColumn)})
        .WriteResponseCodes({rc::InvalidSensorMaterialCode});
}

}  // namespace qz::component::cmds
