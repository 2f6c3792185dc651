// The reference frame's object classes: item objects, attribute objects, lists, the item view,
// the item collection, the message log, the component model and the kernel.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "frame/model.h"
#include "host/host_object.h"
#include "host/selection_trail.h"

namespace qz::host {

class Host;
struct Entry;

// Makes the frame's creatable classes available by class id (once per process).
void RegisterHostClasses();

#define QZ_HOST_CLASS(Cls, I)                                      \
    class Cls final : public HostObject<Cls, Impl_##I<Cls>> {      \
    public:                                                        \
        static constexpr const char* kClassName = #Cls;            \
    };
QZ_HOST_CLASS(DDItemRefList, IDDItemRefList)
QZ_HOST_CLASS(DDClassSet, IDDClassSet)
QZ_HOST_CLASS(DDEnumEntry, IDDEnumEntry)
QZ_HOST_CLASS(DDBitEnumEntry, IDDBitEnumEntry)
QZ_HOST_CLASS(DDStatusClass, IDDStatusClass)
QZ_HOST_CLASS(DDOutputClass, IDDOutputClass)
QZ_HOST_CLASS(DDOutputClassList, IDDOutputClassList)
QZ_HOST_CLASS(DDVarType, IDDVarType)
QZ_HOST_CLASS(DDDataItem, IDDDataItem)
QZ_HOST_CLASS(DDDataItemList, IDDDataItemList)
QZ_HOST_CLASS(DDTransaction, IDDTransaction)
QZ_HOST_CLASS(DDTransactionList, IDDTransactionList)
QZ_HOST_CLASS(DDResponseCode, IDDResponseCode)
QZ_HOST_CLASS(DDResponseCodeList, IDDResponseCodeList)
QZ_HOST_CLASS(DDMenuEntry, IDDMenuEntry)
QZ_HOST_CLASS(DDMenuEntryList, IDDMenuEntryList)
QZ_HOST_CLASS(DDEditDisplayItem, IDDEditDisplayItem)
QZ_HOST_CLASS(DDEditDisplayItemList, IDDEditDisplayItemList)
QZ_HOST_CLASS(DDRelationVariableList, IDDRelationVariableList)
QZ_HOST_CLASS(DDWriteAsOneMember, IDDWriteAsOneMember)
QZ_HOST_CLASS(DDWriteAsOneMemberList, IDDWriteAsOneMemberList)
QZ_HOST_CLASS(DDArrayElement, IDDArrayElement)
QZ_HOST_CLASS(DDArrayElementList, IDDArrayElementList)
QZ_HOST_CLASS(DDCollectionMember, IDDCollectionMember)
QZ_HOST_CLASS(DDCollectionMemberList, IDDCollectionMemberList)
#undef QZ_HOST_CLASS

class DDItemRef final : public HostObject<DDItemRef, Impl_IDDItemRef<DDItemRef>> {
public:
    static constexpr const char* kClassName = "DDItemRef";
    HRESULT Init(const BStr& Name, const int32_t& Kind) override;
};

class DDItemCollection final : public HostObject<DDItemCollection, Impl_IDDItemCollection<DDItemCollection>> {
public:
    static constexpr const char* kClassName = "DDItemCollection";
    HRESULT Find(IDDItemRef* Ref, IDDItem** Result) override;
};

class DDIndexValueList final : public HostObject<DDIndexValueList, Impl_IDDIndexValueList<DDIndexValueList>> {
public:
    static constexpr const char* kClassName = "DDIndexValueList";
    HRESULT Add(const Variant& Value) override;
};

// Keeps the most recent kLimit messages in order and counts the older ones it dropped, so a
// long-lived frame does not grow without end.
class DDMessageLog final : public HostObject<DDMessageLog, Impl_IDDMessageLog<DDMessageLog>> {
public:
    static constexpr const char* kClassName = "DDMessageLog";
    static constexpr size_t kLimit = 10000;
    HRESULT AddMessage(const BStr& Message) override;
    std::vector<std::string> Messages() const;
    // The same messages as sent, unconverted.
    const std::deque<BStr>& Texts() const { return messages_; }
    size_t Dropped() const { return dropped_; }
    // For tests only: forgets every message and the count dropped.
    void Clear() {
        messages_.clear();
        dropped_ = 0;
    }

private:
    std::deque<BStr> messages_;  // kept as sent (a shared text), converted when read
    size_t dropped_ = 0;
};

// The item view of one item object; it keeps the item alive.
class DDItem final : public HostObject<DDItem, Impl_IDDItem<DDItem>> {
public:
    static constexpr const char* kClassName = "DDItem";
    explicit DDItem(ComPtr<IUnknown> owner) : owner_(std::move(owner)) {}
    HRESULT ReadObject(PropertyName name, const GUID& iid, void** out) override;
    const ComPtr<IUnknown>& Owner() const { return owner_; }

private:
    ComPtr<IUnknown> owner_;
};

// Item objects answer a fresh view through `Item`.
template <class Self, class Impl>
class ItemObject : public HostObject<Self, Impl> {
    // Every item interface has this property.
    static constexpr PropertyName kItem{"Item"};

public:
    HRESULT ReadObject(PropertyName name, const GUID& iid, void** out) override {
        if (!(name == kItem)) return HostObjectBase::ReadObject(name, iid, out);
        ComPtr<DDItem> view = DDItem::Make(ComPtr<IUnknown>(this->Unknown()));
        return view->QueryInterface(iid, out);
    }
};

#define QZ_ITEM_CLASS(Cls, I)                                  \
    class Cls final : public ItemObject<Cls, Impl_##I<Cls>> {  \
    public:                                                    \
        static constexpr const char* kClassName = #Cls;        \
        Cls();                                                 \
        void ResetForCompute() override;                       \
    };
QZ_ITEM_CLASS(DDCommand, IDDCommand)
QZ_ITEM_CLASS(DDMenu, IDDMenu)
QZ_ITEM_CLASS(DDEditDisplay, IDDEditDisplay)
QZ_ITEM_CLASS(DDMethod, IDDMethod)
QZ_ITEM_CLASS(DDRefreshRelation, IDDRefreshRelation)
QZ_ITEM_CLASS(DDUnitRelation, IDDUnitRelation)
QZ_ITEM_CLASS(DDWriteAsOneRelation, IDDWriteAsOneRelation)
QZ_ITEM_CLASS(DDArray, IDDArray)
QZ_ITEM_CLASS(DDCollection, IDDCollection)
#undef QZ_ITEM_CLASS

// A variable also counts the reads of its current value, so that a failed request can be traced
// to the values it read.
class DDVariable final : public ItemObject<DDVariable, Impl_IDDVariable<DDVariable>> {
public:
    static constexpr const char* kClassName = "DDVariable";
    DDVariable();
    void ResetForCompute() override;
    HRESULT get_Value(Variant* out) override;
    long ValueReads() const { return valueReads_; }

private:
    long valueReads_ = 0;
};

class DDComponentModel final : public Implements<DDComponentModel, IDDComponentModel, IHostObject>, public HostObjectBase {
public:
    static constexpr const char* kClassName = "DDComponentModel";
    DDComponentModel();
    const char* ClassName() const override { return kClassName; }
    IUnknown* Unknown() override { return static_cast<IDDComponentModel*>(this); }
    HostObjectBase* HostSelf() override { return this; }
    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    HRESULT get_Items(IDDItemCollection** out) override;
    HRESULT get_MessageLog(IDDMessageLog** out) override;
    HRESULT MethodContext(IDDItem* Obj, const BStr& Name, IDDMethodContext** out) override;

    const ComPtr<DDItemCollection>& ItemCollection() const { return items_; }
    const ComPtr<DDMessageLog>& Log() const { return log_; }
    // Who serves MethodContext (a method session); without one, method runs are not available.
    using MethodContextSource = std::function<HRESULT(const BStr& name, IDDMethodContext** out)>;
    void SetMethodContextSource(MethodContextSource source) { contextSource_ = std::move(source); }

private:
    MethodContextSource contextSource_;
    ComPtr<DDItemCollection> items_;
    ComPtr<DDMessageLog> log_;
};

class DDKernel final : public Implements<DDKernel, IDDKernel, IHostObject>, public HostObjectBase {
public:
    static constexpr const char* kClassName = "DDKernel";
    explicit DDKernel(Host* host) : host_(host) {}
    const char* ClassName() const override { return kClassName; }
    IUnknown* Unknown() override { return static_cast<IDDKernel*>(this); }
    HostObjectBase* HostSelf() override { return this; }
    void Detach() { host_ = nullptr; }
    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    HRESULT ResolveVariable(IDDItemRef* ref, IDDVariable** out) override;
    HRESULT ResolveArray(IDDItemRef* ref, IDDArray** out) override;
    HRESULT ResolveCollection(IDDItemRef* ref, IDDCollection** out) override;
    HRESULT ResolveMethod(IDDItemRef* ref, IDDMethod** out) override;
    HRESULT ResolveElement(IDDArray* array, const Variant& index, IDDItem** out) override;
    HRESULT ResolveMember(IDDCollection* collection, const Variant& name, IDDItem** out) override;

    // Why the last element or member looked for was not found ("element 1 of dynamic_variables
    // selects none, as primary_variable_code holds no value"); empty when it was found or the
    // kernel cannot tell.
    const std::string& LastNotFound() const { return trail_.LastNotFound(); }
    // The item starts being computed: how an array's elements were chosen is noted afresh.
    void Computing(const Entry& entry) { trail_.Computing(entry); }

private:
    HRESULT Resolve(const char* member, IDDItemRef* ref, int32_t kind, const GUID& iid, void** out);
    // Where an element looked up now would go in the array being computed, if one is.
    SelectionTrail::Slot Building() const;
    Host* host_;
    SelectionTrail trail_;
};

// Name and kind of an item reference, read directly (no traced call).
bool ReadItemRef(IUnknown* ref, BStr& name, int32_t& kind);

}  // namespace qz::host
