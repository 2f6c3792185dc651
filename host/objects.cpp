// Behaviour of the reference frame's objects beyond the generic property bag.
#include "host/objects.h"

#include <mutex>

#include "host/host.h"
#include "host/method_context.h"
#include "host/prompt_text.h"
#include "platform/runtime.h"

namespace qz::host {

namespace {
// Registers how to make a Cls for its class id. Each creation makes a new object whose first
// reference is held here only until the return; the caller's reference comes from QueryInterface,
// so an interface the class lacks gives that error and the object is dropped. The lambda copies
// clsid because it outlives this call.
template <class Cls>
void Creatable(const GUID& clsid) {
    RegisterClassCreator(clsid, Cls::kClassName, [clsid](const GUID& iid, void** out) -> HRESULT {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Entered before the object exists, so a failure here returns with a null result and
        // nothing constructed.
        HRESULT hr = Recorder::Get().Enter([] { return std::string("new ") + Cls::kClassName; });
        if (Failed(hr)) return hr;
        ComPtr<Cls> object = Cls::Make();
        // Noted before the interface is asked for, so a capture shows the object even when the
        // caller's iid turns out to be unsupported.
        if (CallLog::ThreadCapturing()) CallLog::Get().Created(clsid, object->Unknown());
        return object->QueryInterface(iid, out);
    });
}
}  // namespace

// May be called repeatedly and from several threads: the first call registers, and concurrent
// callers wait until it is done. A class that is to be created by its id needs a line here; views,
// the kernel and the component model are not in the list.
void RegisterHostClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        namespace c = clsid;
        Creatable<DDItemRef>(c::DDItemRef);
        Creatable<DDVariable>(c::DDVariable);
        Creatable<DDCommand>(c::DDCommand);
        Creatable<DDMenu>(c::DDMenu);
        Creatable<DDEditDisplay>(c::DDEditDisplay);
        Creatable<DDMethod>(c::DDMethod);
        Creatable<DDRefreshRelation>(c::DDRefreshRelation);
        Creatable<DDUnitRelation>(c::DDUnitRelation);
        Creatable<DDWriteAsOneRelation>(c::DDWriteAsOneRelation);
        Creatable<DDArray>(c::DDArray);
        Creatable<DDCollection>(c::DDCollection);
        Creatable<DDItemRefList>(c::DDItemRefList);
        Creatable<DDVarType>(c::DDVarType);
        Creatable<DDEnumEntry>(c::DDEnumEntry);
        Creatable<DDBitEnumEntry>(c::DDBitEnumEntry);
        Creatable<DDStatusClass>(c::DDStatusClass);
        Creatable<DDOutputClassList>(c::DDOutputClassList);
        Creatable<DDOutputClass>(c::DDOutputClass);
        Creatable<DDClassSet>(c::DDClassSet);
        Creatable<DDIndexValueList>(c::DDIndexValueList);
        Creatable<DDTransaction>(c::DDTransaction);
        Creatable<DDTransactionList>(c::DDTransactionList);
        Creatable<DDDataItem>(c::DDDataItem);
        Creatable<DDDataItemList>(c::DDDataItemList);
        Creatable<DDResponseCode>(c::DDResponseCode);
        Creatable<DDResponseCodeList>(c::DDResponseCodeList);
        Creatable<DDMenuEntry>(c::DDMenuEntry);
        Creatable<DDMenuEntryList>(c::DDMenuEntryList);
        Creatable<DDEditDisplayItem>(c::DDEditDisplayItem);
        Creatable<DDEditDisplayItemList>(c::DDEditDisplayItemList);
        Creatable<DDRelationVariableList>(c::DDRelationVariableList);
        Creatable<DDWriteAsOneMember>(c::DDWriteAsOneMember);
        Creatable<DDWriteAsOneMemberList>(c::DDWriteAsOneMemberList);
        Creatable<DDArrayElement>(c::DDArrayElement);
        Creatable<DDArrayElementList>(c::DDArrayElementList);
        Creatable<DDCollectionMember>(c::DDCollectionMember);
        Creatable<DDCollectionMemberList>(c::DDCollectionMemberList);
        Creatable<DDCharArray>(c::DDCharArray);
    });
}

// Stores the two properties that ReadItemRef reads back; a reference without them names nothing.
// Neither value is checked here.
HRESULT DDItemRef::Init(const BStr& Name, const int32_t& Kind) {
    if (HRESULT hr = Enter("IDDItemRef", "Init", "call", Name, Kind); Failed(hr)) return hr;
    Store(prop::IDDItemRef::Name, Variant::Str(Name));
    Store(prop::IDDItemRef::Kind, Variant::I4(Kind));
    return S_OK;
}

// Searches the views in order and answers the first whose owner carries the same name and the same
// kind; an equal name of another kind does not match. A miss is S_OK with a null Result, so
// callers must test the pointer and not just the code.
HRESULT DDItemCollection::Find(IDDItemRef* Ref, IDDItem** Result) {
    if (!Result) return E_POINTER;
    *Result = nullptr;
    if (HRESULT hr = Enter("IDDItemCollection", "Find", "call", Ref); Failed(hr)) return hr;
    BStr name;
    int32_t kind = -1;
    // A reference that cannot be read counts as a miss, not as an error.
    if (!ReadItemRef(Ref, name, kind)) return S_OK;
    for (const auto& view : Elements()) {
        // A view has no name of its own, so the comparison goes through its owner's item
        // reference. Elements that are not DDItem views, or have no host object as owner, are
        // passed over.
        auto* item = dynamic_cast<DDItem*>(HostOf(view.get()));
        HostObjectBase* owner = item ? HostOf(item->Owner().get()) : nullptr;
        BStr n;
        int32_t k = -1;
        if (owner && ReadItemRef(owner->Object<IUnknown>(prop::IDDItem::ItemRef).get(), n, k) && n == name && k == kind)
            return view->QueryInterface(IDDItem::kIid, reinterpret_cast<void**>(Result));
    }
    return S_OK;
}

namespace {
// Where an index-value list keeps the values it was given, in order.
constexpr PropertyName kIndexValues = PropertyName::Own("Values");
}  // namespace

// Appends by storing at the index equal to the present count: the first value goes to 0, the third
// to 2. The count is taken from indexed_[0], which is the entry of kIndexValues only while no
// other indexed property is stored in this object ahead of it.
HRESULT DDIndexValueList::Add(const Variant& Value) {
    if (HRESULT hr = Enter("IDDIndexValueList", "Add", "call", Value); Failed(hr)) return hr;
    StoreIndexed(kIndexValues, int32_t(indexed_.empty() ? 0 : indexed_[0].values.size()), Value, true);
    return S_OK;
}

// Keeps the newest kLimit messages. When full, the oldest goes and dropped_ grows by one, so after
// kLimit + 2 messages the first two are gone and dropped_ has risen by 2. Testing for equality is
// enough because each call adds a single message.
HRESULT DDMessageLog::AddMessage(const BStr& Message) {
    if (HRESULT hr = Enter("IDDMessageLog", "AddMessage", "call", Message); Failed(hr)) return hr;
    if (messages_.size() == kLimit) {
        messages_.pop_front();
        ++dropped_;
    }
    messages_.push_back(Message);
    return S_OK;
}

// Copies the kept messages as UTF-8, oldest first. It does not pass through Enter, unlike
// AddMessage.
std::vector<std::string> DDMessageLog::Messages() const {
    std::vector<std::string> texts;
    texts.reserve(messages_.size());
    for (const BStr& m : messages_) texts.push_back(m.Utf8());
    return texts;
}

// A view stores none of these objects itself. The item reference is read from the owner; for other
// names the requested iid alone decides, not the name.
HRESULT DDItem::ReadObject(PropertyName name, const GUID& iid, void** out) {
    if (name == prop::IDDItem::ItemRef) {
        HostObjectBase* owner = HostOf(owner_.get());
        return owner ? owner->ReadObject(prop::IDDItem::ItemRef, iid, out) : S_OK;
    }
    // A typed view answers the item when it is of that kind, and nothing otherwise.
    ComPtr<IUnknown> typed;
    // A refused interface becomes S_OK with out left as it was, so asking a menu's view for its
    // variable is no error. The result goes through a local pointer so that out is written only on
    // success.
    if (Failed(owner_->QueryInterface(iid, typed.put_void()))) return S_OK;
    *out = typed.detach();
    return S_OK;
}

// Item objects start with the attribute objects a frame creates with them.
DDVariable::DDVariable() {
    Store(prop::IDDVariable::ClassSet, Variant::Unknown(Unk(DDClassSet::Make())));
    Store(prop::IDDVariable::TypeInfo, Variant::Unknown(Unk(DDVarType::Make())));
}
// Nothing is replaced: the class set and type info made in the constructor stay the same objects
// from one computation to the next.
void DDVariable::ResetForCompute() {}
HRESULT DDVariable::get_Value(Variant* out) {
    // Counted before the read itself, so a read that fails counts too.
    ++valueReads_;
    return Impl_IDDVariable<DDVariable>::get_Value(out);
}

DDCommand::DDCommand() { Store(prop::IDDCommand::Transactions, Variant::Unknown(Unk(DDTransactionList::Make()))); }
// A command is given an empty transaction list before each computation, so a second request
// does not double its transaction.
void DDCommand::ResetForCompute() { Store(prop::IDDCommand::Transactions, Variant::Unknown(Unk(DDTransactionList::Make()))); }

DDMenu::DDMenu() { Store(prop::IDDMenu::Entries, Variant::Unknown(Unk(DDMenuEntryList::Make()))); }
// Puts a new list in place instead of emptying the old one. Without it, a body that appends three
// entries would leave six after a second computation; whoever still holds the earlier list keeps
// it unchanged. The relation, array and collection resets below work the same way.
void DDMenu::ResetForCompute() { Store(prop::IDDMenu::Entries, Variant::Unknown(Unk(DDMenuEntryList::Make()))); }

DDEditDisplay::DDEditDisplay() {
    Store(prop::IDDEditDisplay::EditItems, Variant::Unknown(Unk(DDEditDisplayItemList::Make())));
    Store(prop::IDDEditDisplay::DisplayItems, Variant::Unknown(Unk(DDEditDisplayItemList::Make())));
}
// Both lists have to be renewed together, since one computation can append to either.
void DDEditDisplay::ResetForCompute() {
    Store(prop::IDDEditDisplay::EditItems, Variant::Unknown(Unk(DDEditDisplayItemList::Make())));
    Store(prop::IDDEditDisplay::DisplayItems, Variant::Unknown(Unk(DDEditDisplayItemList::Make())));
}

// A method starts with no list attributes, so neither the constructor nor the reset has anything
// to make.
DDMethod::DDMethod() {}
void DDMethod::ResetForCompute() {}

DDRefreshRelation::DDRefreshRelation() {
    Store(prop::IDDRefreshRelation::RefreshVariables, Variant::Unknown(Unk(DDRelationVariableList::Make())));
    Store(prop::IDDRefreshRelation::TriggerVariables, Variant::Unknown(Unk(DDRelationVariableList::Make())));
}
void DDRefreshRelation::ResetForCompute() {
    Store(prop::IDDRefreshRelation::RefreshVariables, Variant::Unknown(Unk(DDRelationVariableList::Make())));
    Store(prop::IDDRefreshRelation::TriggerVariables, Variant::Unknown(Unk(DDRelationVariableList::Make())));
}

DDUnitRelation::DDUnitRelation() { Store(prop::IDDUnitRelation::Dependents, Variant::Unknown(Unk(DDRelationVariableList::Make()))); }
void DDUnitRelation::ResetForCompute() { Store(prop::IDDUnitRelation::Dependents, Variant::Unknown(Unk(DDRelationVariableList::Make()))); }

DDWriteAsOneRelation::DDWriteAsOneRelation() { Store(prop::IDDWriteAsOneRelation::Members, Variant::Unknown(Unk(DDWriteAsOneMemberList::Make()))); }
void DDWriteAsOneRelation::ResetForCompute() { Store(prop::IDDWriteAsOneRelation::Members, Variant::Unknown(Unk(DDWriteAsOneMemberList::Make()))); }

DDArray::DDArray() { Store(prop::IDDArray::Elements, Variant::Unknown(Unk(DDArrayElementList::Make()))); }
// The new list also restarts the count that DDKernel::Building reads as the position of the
// element being built.
void DDArray::ResetForCompute() { Store(prop::IDDArray::Elements, Variant::Unknown(Unk(DDArrayElementList::Make()))); }

DDCollection::DDCollection() { Store(prop::IDDCollection::Members, Variant::Unknown(Unk(DDCollectionMemberList::Make()))); }
void DDCollection::ResetForCompute() { Store(prop::IDDCollection::Members, Variant::Unknown(Unk(DDCollectionMemberList::Make()))); }

// The collection and the log are made once and live as long as the model, so repeated reads of the
// two properties reach the same objects.
DDComponentModel::DDComponentModel() : items_(DDItemCollection::Make()), log_(DDMessageLog::Make()) {}

HRESULT DDComponentModel::get_Items(IDDItemCollection** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDComponentModel", "Items", "get"); Failed(hr)) return hr;
    const size_t call = CallLog::ThreadLast();
    return Answer(call, items_->QueryInterface(IDDItemCollection::kIid, reinterpret_cast<void**>(out)), out);
}

HRESULT DDComponentModel::get_MessageLog(IDDMessageLog** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDComponentModel", "MessageLog", "get"); Failed(hr)) return hr;
    const size_t call = CallLog::ThreadLast();
    return Answer(call, log_->QueryInterface(IDDMessageLog::kIid, reinterpret_cast<void**>(out)), out);
}

// Hands the request to the context source, when one is set, by name alone; Obj is only recorded.
// With no source, the throw inside Guard reaches the caller as a failure code and out stays null.
HRESULT DDComponentModel::MethodContext(IDDItem* Obj, const BStr& Name, IDDMethodContext** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDComponentModel", "MethodContext", "call", Obj, Name); Failed(hr)) return hr;
    if (contextSource_) return contextSource_(Name, out);
    return Guard([] { Throw(E_NOTIMPL, u"DDComponentModel", u"method runs need a method session"); });
}

// Reads name and kind from a reference and writes them only when it succeeds, so on false the
// caller's initial values remain. The name must be a string, while the kind is converted with ToI4
// whatever its type.
bool ReadItemRef(IUnknown* ref, BStr& name, int32_t& kind) {
    HostObjectBase* h = HostOf(ref);
    if (!h) return false;
    const Variant* n = h->Find(prop::IDDItemRef::Name);
    const Variant* k = h->Find(prop::IDDItemRef::Kind);
    if (!n || !k || n->ValueType() != VT_BSTR) return false;
    name = n->GetStr();
    kind = k->ToI4();
    return true;
}

// Shared path of the typed resolvers. The lookup uses the kind passed in, not the one inside the
// reference: that one is read into refKind and then ignored. No host, an unreadable reference or
// an unknown name leaves out null without raising an error.
HRESULT DDKernel::Resolve(const char* member, IDDItemRef* ref, int32_t kind, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDKernel", member, "call", ref); Failed(hr)) return hr;
    // Taken directly after Enter, while this call is still the thread's last one; the computation
    // below may log further calls before Answer needs it.
    const size_t call = CallLog::ThreadLast();
    IUnknown** found = reinterpret_cast<IUnknown**>(out);
    return Answer(call, Guard([&] {
        BStr name;
        int32_t refKind = -1;
        if (!host_ || !ReadItemRef(ref, name, refKind)) return;
        Entry* entry = host_->FindEntry(name.View(), kind);
        if (!entry) return;
        // Computed before it is handed out, so that the caller finds the attributes filled in.
        host_->EnsureComputed(*entry);
        host_->Value(*entry);  // a variable reached holds its value from now on (when the frame can take one)
        // Noted after the computation, so trail steps added while computing come before this one.
        trail_.Resolved(kind, entry->name);
        Check(entry->object->QueryInterface(iid, out));
    }), found);
}

// The typed resolvers differ only in member name, kind and iid. The cast hides the pointer's type
// from the compiler, so the iid must be that of the out parameter.
HRESULT DDKernel::ResolveVariable(IDDItemRef* ref, IDDVariable** out) {
    return Resolve("ResolveVariable", ref, ITEM_VARIABLE, IDDVariable::kIid, reinterpret_cast<void**>(out));
}
HRESULT DDKernel::ResolveArray(IDDItemRef* ref, IDDArray** out) {
    return Resolve("ResolveArray", ref, ITEM_ARRAY, IDDArray::kIid, reinterpret_cast<void**>(out));
}
HRESULT DDKernel::ResolveCollection(IDDItemRef* ref, IDDCollection** out) {
    return Resolve("ResolveCollection", ref, ITEM_COLLECTION, IDDCollection::kIid, reinterpret_cast<void**>(out));
}
HRESULT DDKernel::ResolveMethod(IDDItemRef* ref, IDDMethod** out) {
    return Resolve("ResolveMethod", ref, ITEM_METHOD, IDDMethod::kIid, reinterpret_cast<void**>(out));
}

namespace {
// The item view of the item that a reference names, computed first; null when it names nothing.
void ViewOf(Host* host, IUnknown* ref, IDDItem** out) {
    BStr name;
    int32_t kind = -1;
    // Returns without touching out, so callers must have set it to null. Unlike Resolve, this uses
    // the reference's own kind, because an element or member may refer to an item of any kind.
    if (!host || !ReadItemRef(ref, name, kind)) return;
    Entry* entry = host->FindEntry(name.View(), kind);
    if (!entry) return;
    host->EnsureComputed(*entry);
    host->Value(*entry);
    // Each call wraps the object in a new view, so two views of one item are different objects and
    // cannot be compared by pointer. The caller's reference comes from QueryInterface; the local
    // one ends here.
    ComPtr<DDItem> view = DDItem::Make(entry->object);
    Check(view->QueryInterface(IDDItem::kIid, reinterpret_cast<void**>(out)));
}

// The registered item of a container (an array or collection object); null when none.
Entry* EntryOf(Host* host, IUnknown* container) {
    // Goes from the object back to its entry through the name and kind in its item reference. An
    // object without a readable reference, or with one that is not registered, gives null.
    HostObjectBase* h = HostOf(container);
    if (!host || !h) return nullptr;
    BStr name;
    int32_t kind = -1;
    ComPtr<IUnknown> ref = h->Object<IUnknown>(prop::IDDItem::ItemRef);
    if (!ReadItemRef(ref.get(), name, kind)) return nullptr;
    return host->FindEntry(name.View(), kind);
}

// Ensures the container is computed before its list is searched.
void ComputeContainer(Host* host, IUnknown* container) {
    // A container with no entry is not computed; its list is then searched as it stands.
    if (Entry* entry = EntryOf(host, container)) host->EnsureComputed(*entry);
}

// The elements of a list property (none when the object has no list there).
const std::vector<ComPtr<IUnknown>>& ListElements(HostObjectBase* owner, PropertyName list) {
    // Static, so that the empty answer can be returned by reference too.
    static const std::vector<ComPtr<IUnknown>> none;
    // The pointer to the list is released at the end of this statement, so the returned reference
    // is good only while the owner keeps that same list. Compute the owner first: a reset replaces
    // the list.
    HostObjectBase* l = owner ? HostOf(owner->Object<IUnknown>(list).get()) : nullptr;
    return l ? l->Elements() : none;
}
}  // namespace

HRESULT DDKernel::ResolveElement(IDDArray* array, const Variant& index, IDDItem** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDKernel", "ResolveElement", "call", array, index); Failed(hr)) return hr;
    const size_t call = CallLog::ThreadLast();
    // Taken before anything is computed, so that what a computation adds to the trail cannot be
    // mistaken for this call's selector.
    const std::optional<std::u16string_view> selector = trail_.TakeSelector();
    return Answer(call, Guard([&] {
        HostObjectBase* h = HostOf(array);
        if (!h) return;
        Entry* owner = EntryOf(host_, array);
        // The lookup borrows the entry's name as a view instead of copying it. An array without an
        // entry gets a null owner and an empty name.
        const SelectionTrail::Lookup lookup{owner, owner ? std::u16string_view(owner->name) : std::u16string_view(), ShowValue(index),
                                            index.IsEmpty(), selector};
        // Only an integral numeric index selects an element.
        VarType t = index.ValueType();
        // A floating-point 2.0 or the text "2" therefore selects nothing and ends at NoElement,
        // while a byte 2 matches an element whose index was stored as a 32-bit 2, since both sides
        // are compared through ToI4.
        if (t == VT_I2 || t == VT_I4 || t == VT_UI1) {
            if (owner) host_->EnsureComputed(*owner);
            const auto& elements = ListElements(h, prop::IDDArray::Elements);
            // Position is the place in the list, not the declared index: with indexes 10 and 20,
            // asking for 20 finds position 1. Of duplicate indexes the first wins.
            for (size_t position = 0; position < elements.size(); ++position) {
                HostObjectBase* element = HostOf(elements[position].get());
                const Variant* i = element ? element->Find(prop::IDDArrayElement::Index) : nullptr;
                if (!i || i->ToI4() != index.ToI4()) continue;
                ViewOf(host_, element->Object<IUnknown>(prop::IDDArrayElement::Reference).get(), out);
                // The element exists in both cases; a null out means that its reference names no
                // registered item, which the trail keeps apart from a missing element. The search
                // ends either way.
                if (*out) trail_.ElementFound(lookup, position, Building());
                else trail_.ElementSelectsNone(lookup, position, Building());
                return;
            }
        }
        // Reached for an index of another type, an array without elements, and an index that no
        // element has.
        trail_.NoElement(lookup, Building());
    }), out);
}

// Tells which array is being computed and how many elements it has so far, which is the position
// the next one will take: with two already added, the slot is 2. When nothing or another kind of
// item is being computed, the slot is empty.
SelectionTrail::Slot DDKernel::Building() const {
    Entry* building = host_ ? host_->Computing() : nullptr;
    if (!building || building->kind != ITEM_ARRAY) return {};
    return {building, ListElements(HostOf(building->object.get()), prop::IDDArray::Elements).size()};
}

HRESULT DDKernel::ResolveMember(IDDCollection* collection, const Variant& name, IDDItem** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Enter("IDDKernel", "ResolveMember", "call", collection, name); Failed(hr)) return hr;
    const size_t call = CallLog::ThreadLast();
    return Answer(call, Guard([&] {
        HostObjectBase* h = HostOf(collection);
        // Taken ahead of the early returns, so a call that cannot match still takes it.
        const std::string chosen = trail_.TakeChosen();
        if (!h || name.ValueType() != VT_BSTR) return;
        ComputeContainer(host_, collection);
        // Held for the whole search, so the list survives even if the collection is given a new
        // one meanwhile.
        ComPtr<IUnknown> list = h->Object<IUnknown>(prop::IDDCollection::Members);
        HostObjectBase* l = HostOf(list.get());
        if (!l) return;
        for (const auto& m : l->Elements()) {
            HostObjectBase* member = HostOf(m.get());
            const Variant* n = member ? member->Find(prop::IDDCollectionMember::Name) : nullptr;
            // The first member of that name decides. If its reference names no item, out stays
            // null and NoMember is not noted.
            if (n && n->ValueType() == VT_BSTR && n->GetStr() == name.GetStr()) {
                ViewOf(host_, member->Object<IUnknown>(prop::IDDCollectionMember::Reference).get(), out);
                return;
            }
        }
        // Looked up again only for the trail's wording; a collection with no entry is described in
        // general words.
        const Entry* owner = EntryOf(host_, collection);
        trail_.NoMember(owner ? ToUtf8(owner->name) : std::string("the collection"), name.GetStr().Utf8(), chosen);
    }), out);
}

}  // namespace qz::host
