// The common form of the device's commands.
#include "items/device/commands/device_command_form.h"

#include <algorithm>
#include <vector>

#include "items/device/commands/device_command_texts.h"
#include "platform/runtime.h"

namespace qz::component::device_command_form {

// Turns a chain of calls into one command on the CmdBuilder: the constructor sets number and
// operation, transactions follow, and a response-code call ends the chain because it returns
// nothing to call on. The block calls and the list overload all lead to the span Transaction, and
// both response-code calls lead to Codes.
DeviceCommand::DeviceCommand(CmdBuilder& c, CommandNumber number, frame::Operation operation) : c_(c) {
    c_.Number(number);
    c_.Operation(operation);
}

DeviceCommand& DeviceCommand::Transaction(std::initializer_list<DataItem> request,
                                          std::initializer_list<DataItem> replyData) {
    return Transaction(std::span(request.begin(), request.size()), std::span(replyData.begin(), replyData.size()));
}

DeviceCommand& DeviceCommand::Transaction(std::span<const DataItem> request, std::span<const DataItem> replyData) {
    // Callers pass only the data that follows these two items; listing them again would put them
    // in the reply twice.
    std::vector<DataItem> reply = {Var(u"response_code"), Var(u"device_status")};
    reply.insert(reply.end(), replyData.begin(), replyData.end());
    // Numbers follow call order, so swapping two Transaction calls in a builder swaps their
    // numbers.
    c_.Transaction(next_++, request, reply);
    return *this;
}

DeviceCommand& DeviceCommand::ReadBlock(std::span<const DataItem> block) {
    return Transaction(std::span<const DataItem>(), block);
}

DeviceCommand& DeviceCommand::WriteBlock(std::span<const DataItem> block) { return Transaction(block, block); }

void DeviceCommand::ResponseCodes(std::initializer_list<texts::ResponseCodeRow> own) {
    Codes(std::span(own.begin(), own.size()));
}

void DeviceCommand::WriteResponseCodes(std::initializer_list<texts::ResponseCodeRow> own) {
    // A caller that also passes one of these two rows creates a duplicate code, which Codes
    // rejects.
    std::vector<texts::ResponseCodeRow> rows = {device_command_texts::TooFewDataBytes,
                                                device_command_texts::InWriteProtectMode};
    rows.insert(rows.end(), own.begin(), own.end());
    Codes(rows);
}

void DeviceCommand::Codes(std::span<const texts::ResponseCodeRow> own) {
    std::vector<texts::ResponseCodeRow> rows(own.begin(), own.end());
    // The command's own row takes precedence: if own has code 5 and the common rows have 5 and 6,
    // only 6 is added.
    for (const texts::ResponseCodeRow& common : device_command_texts::EveryCommand)
        if (std::none_of(own.begin(), own.end(), [&](const auto& r) { return r.code == common.code; })) rows.push_back(common);
    // adjacent_find sees only neighbours, so the sort must come first: codes 7, 3, 7 become 3, 7,
    // 7 and reach Throw.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    auto sameCode = [](const auto& a, const auto& b) { return a.code == b.code; };
    if (std::adjacent_find(rows.begin(), rows.end(), sameCode) != rows.end()) Throw(E_INVALIDARG);
    c_.ResponseCodes(std::span<const texts::ResponseCodeRow>(rows));
}

// Goes in the request, as in command 186, where the same index variable selects the elements that
// the reply fills.
DataItem IndexedArray::Index() const { return InfoIndex(Var(indexVariable)); }

DataItem IndexedArray::Member(std::u16string_view member, int line, int column, int32_t mask) const {
    DataItem item = ArrayMember(array, indexVariable, member, CommandFileAt(line, column));
    item.mask = mask;
    return item;
}

DataItem IndexedArray::Element(int line, int column) const {
    return ArrayElement(array, indexVariable, CommandFileAt(line, column));
}

}  // namespace qz::component::device_command_form
