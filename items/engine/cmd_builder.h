// The command builder: the frame-call patterns that every command builder shares.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/engine/command_number.h"
#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"
#include "items/engine/texts.h"

namespace qz::component {

// The qualifiers of a data item: INFO alone, or INFO and INDEX (INDEX never comes alone).
enum class Qualifiers { None, Info, InfoIndex };

// One field of a request or a reply, as the command's definition names it.
struct DataItem {
    enum class Kind { Variable, Constant, ArrayElement, ArrayMember };
    Kind kind = Kind::Variable;
    std::u16string_view name;    // the variable, or the reference array of an array element or member
    int32_t mask = 0;            // reference items only
    int16_t constant = 0;        // constants only
    ElementIndex index{Variant()};  // array elements and members: a fixed index, or an index variable
    std::u16string_view member;     // array members: the member's name
    SourcePosition at;              // array elements and members: where the reference stands, for its messages
    Qualifiers qualifiers = Qualifiers::None;
};

// A variable named by its identifier, with the bits of its byte (0: the whole field).
inline DataItem Var(std::u16string_view name, int32_t mask = 0) {
    DataItem item;
    item.name = name;
    item.mask = mask;
    return item;
}
// A fixed value, an Integer.
inline DataItem Constant(int16_t value) {
    DataItem item;
    item.kind = DataItem::Kind::Constant;
    item.constant = value;
    return item;
}
// array[index], resolved while the command is built from the index variable's current value read
// then: the element itself, whatever its kind.
inline DataItem ArrayElement(std::u16string_view array, std::u16string_view indexVariable, SourcePosition at) {
    DataItem item;
    item.kind = DataItem::Kind::ArrayElement;
    item.name = array;
    item.index = IndexValueOf(indexVariable);
    item.at = std::move(at);
    return item;
}
// array[index].MEMBER, resolved while the command is built; the index is a constant or, for an
// index variable, its current value read then.
inline DataItem ArrayMember(std::u16string_view array, ElementIndex index, std::u16string_view member, SourcePosition at) {
    DataItem item;
    item.kind = DataItem::Kind::ArrayMember;
    item.name = array;
    item.index = std::move(index);
    item.member = member;
    item.at = std::move(at);
    return item;
}
inline DataItem ArrayMember(std::u16string_view array, int16_t index, std::u16string_view member, SourcePosition at) {
    return ArrayMember(array, IndexConstant(index), member, std::move(at));
}
inline DataItem ArrayMember(std::u16string_view array, std::u16string_view indexVariable, std::u16string_view member,
                            SourcePosition at) {
    return ArrayMember(array, IndexValueOf(indexVariable), member, std::move(at));
}
// The item with the bits of its byte (0: the whole field).
inline DataItem Masked(DataItem item, int32_t mask) {
    item.mask = mask;
    return item;
}
// The item with the INFO qualifier.
inline DataItem Info(DataItem item) {
    item.qualifiers = Qualifiers::Info;
    return item;
}
// The item with the INFO and INDEX qualifiers.
inline DataItem InfoIndex(DataItem item) {
    item.qualifiers = Qualifiers::InfoIndex;
    return item;
}

class CmdBuilder : public ItemBuilder<IDDCommand> {
public:
    using ItemBuilder::ItemBuilder;

    // Number: IDDCommand.Number put
    void Number(CommandNumber number);
    // Operation: IDDCommand.Operation put
    void Operation(frame::Operation operation);
    // Transaction: new DDTransaction, Number put; new DDDataItemList, Request putref; request items
    // last to first (AddItem on Request get); new DDDataItemList, Reply putref; reply items last to
    // first (AddItem on Reply get); Transactions get, Add
    void Transaction(int32_t number, std::initializer_list<DataItem> request, std::initializer_list<DataItem> reply);
    // Transaction over lists held elsewhere: the same steps
    void Transaction(int32_t number, std::span<const DataItem> request, std::span<const DataItem> reply);
    // ResponseCodes: new DDResponseCodeList, ResponseCodes putref; per row: new DDResponseCode, Code,
    // Type, Description, Help put; ResponseCodes get, Add
    void ResponseCodes(std::initializer_list<texts::ResponseCodeRow> rows);
    // ResponseCodes over rows held elsewhere: the same steps
    void ResponseCodes(std::span<const texts::ResponseCodeRow> rows);

private:
    // AddItem: new DDDataItem, then VariableItem, ConstantItem, ArrayElementItem or ArrayMemberItem; list get, Add(item, 1, 0)
    void AddItem(IDDTransaction* transaction, bool request, const DataItem& item);
    // VariableItem: DataKind put 1, new DDItemRef, Init(name, ITEM_VARIABLE), Reference putref, Mask put,
    // then QualifierSteps
    void VariableItem(IDDDataItem* dataItem, const DataItem& item);
    // ConstantItem: DataKind put 0, ConstantValue put Integer
    void ConstantItem(IDDDataItem* dataItem, const DataItem& item);
    // ArrayElementItem: DataKind put 1, ResolveArrayElement (the index variable's value read between the
    // array's Item and Array), found: ItemRef get; Reference putref (or Nothing), Mask put, then QualifierSteps
    void ArrayElementItem(IDDDataItem* dataItem, const DataItem& item);
    // ArrayMemberItem: DataKind put 1, ResolveArrayMember (the fixed index, or the index variable's value
    // read between the array's Item and Array), Reference putref (or Nothing), Mask put, then QualifierSteps
    void ArrayMemberItem(IDDDataItem* dataItem, const DataItem& item);
    // QualifierSteps: InfoQualifier put True (INFO), then IndexQualifier put True (INDEX)
    void QualifierSteps(IDDDataItem* dataItem, Qualifiers qualifiers);
};

}  // namespace qz::component
