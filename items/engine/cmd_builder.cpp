// The command builder's frame-call patterns.
#include "items/engine/cmd_builder.h"

#include <vector>

#include "items/engine/lookup.h"
#include "platform/runtime.h"

namespace qz::component {

// Assembles a command from its number, operation, transactions and response codes. A transaction
// is built from DataItem descriptions: AddItem creates one frame item for each and lets the
// function for its kind fill it in. References to array elements and members are resolved during
// this step, so the arrays and index variables they use must already be available. Results of
// frame calls pass through Check.
void CmdBuilder::Number(CommandNumber number) { Check(Obj()->put_Number(number)); }

void CmdBuilder::Operation(frame::Operation operation) { Check(Obj()->put_Operation(operation)); }

void CmdBuilder::Transaction(int32_t number, std::initializer_list<DataItem> request,
                             std::initializer_list<DataItem> reply) {
    // The spans only point at the arrays behind the two lists. These last until the caller's full
    // expression ends, which covers this call.
    Transaction(number, std::span(request.begin(), request.size()), std::span(reply.begin(), reply.size()));
}

void CmdBuilder::Transaction(int32_t number, std::span<const DataItem> request, std::span<const DataItem> reply) {
    ComPtr<IDDTransaction> transaction = CreateInstance<IDDTransaction>(clsid::DDTransaction);
    Check(transaction->put_Number(number));
    ComPtr<IDDDataItemList> requestList = CreateInstance<IDDDataItemList>(clsid::DDDataItemList);
    // The empty list is attached before it is filled because AddItem gets it back from the
    // transaction and not as an argument.
    Check(transaction->putref_Request(requestList.get()));
    // Each item goes to the head of the list, so the last field on the wire is added first.
    for (auto it = request.rbegin(); it != request.rend(); ++it) AddItem(transaction.get(), true, *it);
    ComPtr<IDDDataItemList> replyList = CreateInstance<IDDDataItemList>(clsid::DDDataItemList);
    Check(transaction->putref_Reply(replyList.get()));
    // For a reply of A, B, C the loop adds C, then B, then A, each at the head, and the list ends
    // as A, B, C. A forward loop would reverse the fields.
    for (auto it = reply.rbegin(); it != reply.rend(); ++it) AddItem(transaction.get(), false, *it);
    Check(Required(Obj(), &IDDCommand::get_Transactions)->Add(transaction.get()));
}

void CmdBuilder::ResponseCodes(std::initializer_list<texts::ResponseCodeRow> rows) {
    ResponseCodes(std::span(rows.begin(), rows.size()));
}

void CmdBuilder::ResponseCodes(std::span<const texts::ResponseCodeRow> rows) {
    ComPtr<IDDResponseCodeList> list = CreateInstance<IDDResponseCodeList>(clsid::DDResponseCodeList);
    // Each call attaches a new list, so a second call replaces the earlier rows; all rows of a
    // command belong in one call. Rows are added in the order given, without the reversal used for
    // data items.
    Check(Obj()->putref_ResponseCodes(list.get()));
    for (const texts::ResponseCodeRow& row : rows) {
        ComPtr<IDDResponseCode> code = CreateInstance<IDDResponseCode>(clsid::DDResponseCode);
        Check(code->put_Code(row.code));
        Check(code->put_Type(row.type));
        Check(code->put_Description(BStr(row.description)));
        Check(code->put_Help(BStr::Empty()));
        Check(Required(Obj(), &IDDCommand::get_ResponseCodes)->Add(code.get()));
    }
}

void CmdBuilder::AddItem(IDDTransaction* transaction, bool request, const DataItem& item) {
    ComPtr<IDDDataItem> dataItem = CreateInstance<IDDDataItem>(clsid::DDDataItem);
    // There is no default case: a new Kind without a case here would still be added to the list,
    // but with no kind or content set.
    switch (item.kind) {
        case DataItem::Kind::Variable: VariableItem(dataItem.get(), item); break;
        case DataItem::Kind::Constant: ConstantItem(dataItem.get(), item); break;
        case DataItem::Kind::ArrayElement: ArrayElementItem(dataItem.get(), item); break;
        case DataItem::Kind::ArrayMember: ArrayMemberItem(dataItem.get(), item); break;
    }
    ComPtr<IDDDataItemList> list = Required(transaction, request ? &IDDTransaction::get_Request : &IDDTransaction::get_Reply);
    Check(list->Add(dataItem.get(), 1, 0));
}

void CmdBuilder::VariableItem(IDDDataItem* dataItem, const DataItem& item) {
    Check(dataItem->put_DataKind(DATA_REFERENCE));
    Check(dataItem->putref_Reference(NewItemRef(item.name, ITEM_VARIABLE).get()));
    Check(dataItem->put_Mask(item.mask));
    QualifierSteps(dataItem, item.qualifiers);
}

void CmdBuilder::ConstantItem(IDDDataItem* dataItem, const DataItem& item) {
    Check(dataItem->put_DataKind(DATA_CONSTANT));
    // Only the value is used for a constant. A mask or qualifier set on it, for example through
    // Masked or Info, has no effect.
    Check(dataItem->put_ConstantValue(Variant::I2(item.constant)));
}

void CmdBuilder::ArrayElementItem(IDDDataItem* dataItem, const DataItem& item) {
    Check(dataItem->put_DataKind(DATA_REFERENCE));
    // A missing element leaves the item without a reference, with its message written once.
    ComPtr<IDDItemRef> ref;
    if (ComPtr<IDDItem> element = ResolveArrayElement(Kernel(), ComponentModel(), item.name, item.index, item.at))
        ref = Required(element.get(), &IDDItem::get_ItemRef);
    // When nothing was found, ref is null and the item is still completed and added, so the other
    // fields keep their order.
    Check(dataItem->putref_Reference(ref.get()));
    Check(dataItem->put_Mask(item.mask));
    QualifierSteps(dataItem, item.qualifiers);
}

void CmdBuilder::ArrayMemberItem(IDDDataItem* dataItem, const DataItem& item) {
    Check(dataItem->put_DataKind(DATA_REFERENCE));
    // Unlike the element case, the resolver returns the reference itself, so no separate step
    // fetches it from an item.
    ComPtr<IDDItemRef> ref = ResolveArrayMember(Kernel(), ComponentModel(), item.name, item.index, item.member, item.at);
    Check(dataItem->putref_Reference(ref.get()));
    Check(dataItem->put_Mask(item.mask));
    QualifierSteps(dataItem, item.qualifiers);
}

void CmdBuilder::QualifierSteps(IDDDataItem* dataItem, Qualifiers qualifiers) {
    // Without qualifiers neither property is written, so the new item keeps the values it was
    // created with.
    if (qualifiers == Qualifiers::None) return;
    Check(dataItem->put_InfoQualifier(VARIANT_TRUE));
    if (qualifiers == Qualifiers::InfoIndex) Check(dataItem->put_IndexQualifier(VARIANT_TRUE));
}

}  // namespace qz::component
