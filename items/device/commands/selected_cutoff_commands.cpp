// Builders of the device commands 195 and 196: read and write the low-flow cutoff that cutoff_code
// selects, with its unit.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace selected_cutoff_commands {
namespace {

// Both commands reach the cutoff through cutoff_array, with cutoff_code as its index, and carry
// that index first in request and reply, ahead of the unit and value it selects. The read sends
// the index alone, while the write sends all three items and lists the same three in its reply.
constexpr device_command_form::IndexedArray kCutoffs{u"cutoff_array", u"cutoff_code"};
// The unit code fills the byte whole.
constexpr int32_t UnitMask = 0xFF;

}  // namespace
}  // namespace selected_cutoff_commands

void read_specified_cutoff(CmdBuilder& c) {
    namespace sc = selected_cutoff_commands;
    namespace rc = device_command_texts;
    const auto& cut = sc::kCutoffs;
    device_command_form::DeviceCommand(c, command_numbers::kReadSpecifiedCutoff, OPERATION_READ)
        .Transaction({cut.Index()}, {cut.Index(), cut.Member(u"DIGITAL_UNITS", 1354, 59, sc::UnitMask),
                                     cut.Member(u"DIGITAL_CUTOFF", 1355, 59)})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InvalidCutoffTypeCode});
}

// Request and reply are spelled out separately because each reference carries its own line: 1378
// and 1379 in the request, 1385 and 1386 in the reply. One shared list would give the reply the
// request's lines.
void write_specified_cutoff(CmdBuilder& c) {
    namespace sc = selected_cutoff_commands;
    namespace rc = device_command_texts;
    const auto& cut = sc::kCutoffs;
    device_command_form::DeviceCommand(c, command_numbers::kWriteSpecifiedCutoff, OPERATION_WRITE)
        .Transaction({cut.Index(), cut.Member(u"DIGITAL_UNITS", 1378, 59, sc::UnitMask),
                      cut.Member(u"DIGITAL_CUTOFF", 1379, 59)},
                     {cut.Index(), cut.Member(u"DIGITAL_UNITS", 1385, 59, sc::UnitMask),
                      cut.Member(u"DIGITAL_CUTOFF", 1386, 59)})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::LowFlowCutoffOutOfRange, rc::InvalidUnit,
                        rc::InvalidCutoffTypeCode});
}

}  // namespace qz::component::cmds
