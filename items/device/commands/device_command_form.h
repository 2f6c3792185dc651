// The form that every command of the device follows: the reply opens with the response code and the
// device status, the codes 0, 6 and 16 stand in every command, and an indexed item names the member of
// the collection that an index variable selects, at its position in the device's command file.
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "items/builders.h"
#include "items/device/device_files.h"

namespace qz::component::device_command_form {

// The device's file of command definitions, as messages name it.

// A device command, built in the order of its frame calls: number and operation when it is made,
// then each transaction as it is added, then the response codes.
class DeviceCommand {
public:
    // Number put, Operation put
    DeviceCommand(CmdBuilder& c, CommandNumber number, frame::Operation operation);

    // Transaction (numbered 0, 1 ... in the order added) with the request, and the reply of
    // response_code and device_status followed by replyData
    DeviceCommand& Transaction(std::initializer_list<DataItem> request, std::initializer_list<DataItem> replyData);
    DeviceCommand& Transaction(std::span<const DataItem> request, std::span<const DataItem> replyData);
    // The one transaction of a block read: an empty request, the block after the status items.
    DeviceCommand& ReadBlock(std::span<const DataItem> block);
    // The one transaction of a block write: the block as the request and after the status items.
    DeviceCommand& WriteBlock(std::span<const DataItem> block);

    // ResponseCodes: the codes of every device command (0, 6, 16) with the command's own rows, in
    // ascending order of code; an own row of one of those codes takes its place (command 166 names
    // its code 6); a code the command gives twice is a fault of the definition (invalid argument)
    void ResponseCodes(std::initializer_list<texts::ResponseCodeRow> own);
    // The same for a write, which also lists 5 (too few data bytes) and 7 (write protect mode)
    void WriteResponseCodes(std::initializer_list<texts::ResponseCodeRow> own);

private:
    void Codes(std::span<const texts::ResponseCodeRow> own);

    CmdBuilder& c_;
    int32_t next_ = 0;
};

// A reference array of setup collections and the index variable that chooses among them.
struct IndexedArray {
    std::u16string_view array;
    std::u16string_view indexVariable;

    // The index variable, with the INFO and INDEX qualifiers, as it stands ahead of indexed items.
    DataItem Index() const;
    // array[indexVariable].MEMBER, resolved from the index variable's current value while the
    // command is built, with the bits of its byte (0: the whole field); its messages cite line and
    // column of the command file.
    DataItem Member(std::u16string_view member, int line, int column, int32_t mask = 0) const;
    // array[indexVariable], the element itself, resolved like a member; its message cites line and
    // column of the command file.
    DataItem Element(int line, int column) const;
};

}  // namespace qz::component::device_command_form
