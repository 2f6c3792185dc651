// Builders of the HART universal commands 0 to 2, 6 and 11 to 19 (command 3 is the device's own).
#include "items/builders.h"
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"
#include "items/library/library_texts.h"

namespace qz::component::cmds {

namespace universal_commands {
namespace {

// The thirteen reply fields of the identity commands, after the two status bytes.
void IdentityTransaction(CmdBuilder& c, std::initializer_list<DataItem> request) {
    // Items follow the byte order of the reply, so inserting or moving one shifts whatever comes
    // after it. Hardware revision and signaling code share one byte: mask 0xF8 takes the upper
    // five bits and 0x07 the lower three. A byte of 0x2A therefore gives revision 5 (0x28 shifted
    // down by three) and signaling code 2. The masks must neither overlap nor leave a gap, since
    // together they make up 0xFF.
    c.Transaction(0, request,
                  {Var(u"response_code"), Var(u"device_status"), Constant(254), Var(u"manufacturer_id"),
                   Var(u"device_type"), Var(u"request_preambles"), Var(u"universal_revision"),
                   Var(u"transmitter_revision"), Var(u"software_revision"), Var(u"hardware_revision", 0xF8),
                   Var(u"physical_signaling_code", 0x07), Var(u"device_flags"), Var(u"device_id")});
}

}  // namespace
}  // namespace universal_commands

// Identity

void read_unique_identifier(CmdBuilder& c) {
    c.Number(command_numbers::kReadUniqueIdentifier);
    c.Operation(OPERATION_READ);
    // The empty list means the request carries no data bytes; only the reply has content.
    universal_commands::IdentityTransaction(c, {});
    // The listed numbers choose the response codes this command can explain. In this group 0, 6
    // and 16 are common to every command, and further rows are added by what the command sends or
    // returns.
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

// Gives the same identity reply as read_unique_identifier but is addressed by tag, so a change to
// IdentityTransaction alters both commands.
void read_unique_identifier_with_tag(CmdBuilder& c) {
    c.Number(command_numbers::kReadUniqueIdentifierWithTag);
    c.Operation(OPERATION_COMMAND);
    universal_commands::IdentityTransaction(c, {Var(u"tag")});
    // Row 5 joins the list because this request has data: HART uses that code for too few data
    // bytes received. The commands here with an empty request leave it out.
    c.ResponseCodes(texts::UniversalRows({0, 5, 6, 16}));
}

// Process values

void read_pv(CmdBuilder& c) {
    c.Number(command_numbers::kReadPv);
    c.Operation(OPERATION_READ);
    // Both members are taken from element 1 of the dynamic variables, so unit and value describe
    // the same variable. The unit code must stay ahead of the value, or its byte would be read as
    // the start of the number.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   DynamicMember(1, u"DIGITAL_UNITS", UniversalLibraryAt(668, 94)),
                   DynamicMember(1, u"DIGITAL_VALUE", UniversalLibraryAt(668, 132))});
    // Row 8 appears only here and in read_pv_current_and_percent_range.
    c.ResponseCodes(texts::UniversalRows({0, 6, 8, 16}));
}

void read_pv_current_and_percent_range(CmdBuilder& c) {
    c.Number(command_numbers::kReadPvCurrentAndPercentRange);
    c.Operation(OPERATION_READ);
    // Current comes first, then percent of range. HART sends both as four-byte floats, so swapping
    // them would still decode without an error and merely show each number under the wrong name.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   DynamicMember(1, u"ANALOG_VALUE", UniversalLibraryAt(694, 94)),
                   DynamicMember(1, u"PERCENT_RANGE", UniversalLibraryAt(694, 131))});
    c.ResponseCodes(texts::UniversalRows({0, 6, 8, 16}));
}

// Sensor and output information

void read_pv_sensor_info(CmdBuilder& c) {
    c.Number(command_numbers::kReadPvSensorInfo);
    c.Operation(OPERATION_READ);
    // SENSOR_UNITS precedes the limits and the minimum span because those three values are
    // expressed in that unit. The upper limit comes before the lower one.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   DynamicMember(1, u"SENSOR_SERIAL_NUMBER", UniversalLibraryAt(929, 64)),
                   DynamicMember(1, u"SENSOR_UNITS", UniversalLibraryAt(929, 109)),
                   DynamicMember(1, u"UPPER_SENSOR_LIMIT", UniversalLibraryAt(930, 64)),
                   DynamicMember(1, u"LOWER_SENSOR_LIMIT", UniversalLibraryAt(930, 107)),
                   DynamicMember(1, u"MINIMUM_SPAN", UniversalLibraryAt(931, 64))});
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

void read_pv_output_info(CmdBuilder& c) {
    c.Number(command_numbers::kReadPvOutputInfo);
    c.Operation(OPERATION_READ);
    // The first six values belong to element 1 of the dynamic variables, while write protection
    // and distributor are plain variables of the device as a whole. As with the sensor limits, the
    // upper range value precedes the lower.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"),
                   DynamicMember(1, u"ALARM_CODE", UniversalLibraryAt(998, 64)),
                   DynamicMember(1, u"TRANSFER_FUNCTION", UniversalLibraryAt(998, 99)),
                   DynamicMember(1, u"RANGE_UNITS", UniversalLibraryAt(999, 64)),
                   DynamicMember(1, u"UPPER_RANGE_VALUE", UniversalLibraryAt(999, 100)),
                   DynamicMember(1, u"LOWER_RANGE_VALUE", UniversalLibraryAt(999, 142)),
                   DynamicMember(1, u"DAMPING_VALUE", UniversalLibraryAt(1000, 64)),
                   Var(u"write_protect"), Var(u"private_label_distributor")});
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

// Addressing and texts

void write_polling_address(CmdBuilder& c) {
    c.Number(command_numbers::kWritePollingAddress);
    c.Operation(OPERATION_WRITE);
    // The reply repeats the address, so the variable ends up with what the device reports back
    // rather than just what was sent.
    c.Transaction(0, {Var(u"polling_address")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"polling_address")});
    // The writes in this group add row 7, the HART code for a device in write protect mode. Row 2
    // is listed for this write alone.
    c.ResponseCodes(texts::UniversalRows({0, 2, 5, 6, 7, 16}));
}

void read_message(CmdBuilder& c) {
    c.Number(command_numbers::kReadMessage);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {}, {Var(u"response_code"), Var(u"device_status"), Var(u"message")});
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

void read_tag_descriptor_date(CmdBuilder& c) {
    c.Number(command_numbers::kReadTagDescriptorDate);
    c.Operation(OPERATION_READ);
    // Three texts and dates share one reply: in HART the tag takes 6 bytes, the descriptor 12 and
    // the date 3, 21 in all after the status bytes.
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"tag"), Var(u"descriptor"), Var(u"date")});
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

void read_final_assembly_number(CmdBuilder& c) {
    c.Number(command_numbers::kReadFinalAssemblyNumber);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {}, {Var(u"response_code"), Var(u"device_status"), Var(u"final_assembly_number")});
    c.ResponseCodes(texts::UniversalRows({0, 6, 16}));
}

void write_message(CmdBuilder& c) {
    c.Number(command_numbers::kWriteMessage);
    c.Operation(OPERATION_WRITE);
    // The message goes out whole, all 32 characters, and is returned in the reply.
    c.Transaction(0, {Var(u"message")}, {Var(u"response_code"), Var(u"device_status"), Var(u"message")});
    c.ResponseCodes(texts::UniversalRows({0, 5, 6, 7, 16}));
}

void write_tag_descriptor_date(CmdBuilder& c) {
    c.Number(command_numbers::kWriteTagDescriptorDate);
    c.Operation(OPERATION_WRITE);
    // The request always carries all three values, in the order read_tag_descriptor_date returns
    // them. To change the tag alone, the current descriptor and date must be known first, or stale
    // values overwrite them in the device.
    c.Transaction(0, {Var(u"tag"), Var(u"descriptor"), Var(u"date")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"tag"), Var(u"descriptor"), Var(u"date")});
    c.ResponseCodes(texts::UniversalRows({0, 5, 6, 7, 16}));
}

void write_final_assembly_number(CmdBuilder& c) {
    c.Number(command_numbers::kWriteFinalAssemblyNumber);
    c.Operation(OPERATION_WRITE);
    // The same three-byte number travels in both directions, so request and reply must name the
    // same variable.
    c.Transaction(0, {Var(u"final_assembly_number")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"final_assembly_number")});
    c.ResponseCodes(texts::UniversalRows({0, 5, 6, 7, 16}));
}

}  // namespace qz::component::cmds
