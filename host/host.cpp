// The reference frame's session: component loading, registration, computing and dumping items.
#include "host/host.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "frame/kinds.h"

namespace qz::host {

Host::Host(const std::string& libraryPath) {
    RegisterHostClasses();
    library_ = ComponentLibrary::Load(libraryPath);
    Start();
}

Host::Host(std::shared_ptr<ComponentLibrary> library) : library_(std::move(library)) {
    RegisterHostClasses();
    Start();
}

void Host::Start() {
    Check(library_->CreateInstance(clsid::DDDataModel, IDDDataModel::kIid, model_.put_void()));
    if (!model_) Throw(E_POINTER, u"Host", u"the component answered no data model");
    kernel_ = DDKernel::Make(this);
    componentModel_ = DDComponentModel::Make();
    commandList_ = DDItemRefList::Make();
    relationList_ = DDItemRefList::Make();
}

Host::~Host() {
    kernel_->Detach();
    entries_.clear();
    index_.clear();
}

std::string Host::DefaultLibraryPath() {
    if (const char* env = std::getenv("QZ_COMPONENT_LIBRARY"); env && *env) return env;
    // Beside the running program, then in the component folder of a build tree.
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::current_path() : self.parent_path();
    for (const auto& candidate : {dir / "QZRWLNA6K815309.so", dir.parent_path() / "component" / "QZRWLNA6K815309.so"})
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    return (dir / "QZRWLNA6K815309.so").string();
}

ComPtr<IKernelInformation> Host::KernelInformation() const {
    ComPtr<IKernelInformation> info;
    Check(library_->CreateInstance(clsid::KernelInformation, IKernelInformation::kIid, info.put_void()));
    if (!info) Throw(E_POINTER, u"Host", u"the component answered no kernel information");
    return info;
}

void Host::RegisterAll() {
    RecorderBinding bound(recorder_);
    IDDComponentModel* cm = componentModel_.get();
    IDDItemRefList* commands = commandList_.get();
    IDDItemRefList* relations = relationList_.get();
    Check(model_->InitVariables(cm, commands, relations));
    Check(model_->InitCommands(cm, commands, relations));
    Check(model_->InitCollections(cm, commands, relations));
    Check(model_->InitMenus(cm, commands, relations));
    Check(model_->InitEditDisplays(cm, commands, relations));
    Check(model_->InitMethods(cm, commands, relations));
    Check(model_->InitRelations(cm, commands, relations));
    Check(model_->InitArrays(cm, commands, relations));
}

void Host::Reindex() {
    const auto& views = componentModel_->ItemCollection()->Elements();
    for (; indexedViews_ < views.size(); ++indexedViews_) {
        HostObjectBase* view = HostOf(views[indexedViews_].get());
        auto* item = dynamic_cast<DDItem*>(view);
        if (!item) continue;
        HostObjectBase* owner = HostOf(item->Owner().get());
        BStr name;
        int32_t kind = -1;
        if (!owner || !ReadItemRef(owner->Object<IUnknown>(prop::IDDItem::ItemRef).get(), name, kind)) continue;
        if (kind < 0 || kind >= kItemKindCount) continue;  // not an item the frame knows how to compute
        // A second registration under the same name and kind replaces the first.
        if (Entry* existing = Lookup(name.View(), kind)) {
            existing->object = item->Owner();
            existing->computed = false;
            continue;
        }
        // Indexed only once it is held, so that a failure leaves no index to an entry that is not there.
        entries_.push_back({std::u16string(name.View()), ItemKind(kind), item->Owner()});
        try {
            index_[std::u16string(name.View())].push_back(entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
    }
}

std::span<Entry> Host::Entries() {
    Reindex();
    return entries_;
}

Entry* Host::FindEntry(std::u16string_view name, int32_t kind) {
    if (indexedViews_ != componentModel_->ItemCollection()->Elements().size()) Reindex();
    return Lookup(name, kind);
}

Entry* Host::Lookup(std::u16string_view name, int32_t kind) {
    auto it = index_.find(std::u16string(name));
    if (it == index_.end()) return nullptr;
    for (size_t i : it->second)
        if (kind < 0 || entries_[i].kind == kind) return &entries_[i];
    return nullptr;
}

namespace {
using frame::KindTraits;
using frame::VisitKind;

// Computes the entry through the data-model operation of its kind K.
template <ItemKind K>
void ComputeAs(Entry& entry, IDDKernel* kernel, IDDComponentModel* cm, IDDDataModel* model) {
    using I = typename KindTraits<K>::Item;
    ComPtr<I> obj = entry.object.as<I>();
    BStr name(entry.name);
    ComPtr<I> frameVariable = obj;  // Obj is the frame's own variable; the operation may store into it
    ComPtr<I> result;
    Check((model->*KindTraits<K>::kCompute)(kernel, cm, &name, frameVariable.inout(), result.put()));
    // The frame's own variable must still hold the object it passed, and the result be that object.
    if (frameVariable != obj || result != obj) Throw(E_UNEXPECTED, u"Host", u"the component did not answer the object it was given");
}
}  // namespace

void Host::Compute(Entry& entry) {
    RecorderBinding bound(recorder_);
    // Computed only once computed whole again: a failure from here on leaves it to be computed at its next use.
    entry.computed = false;
    CallLog::Get().Computing(entry.object.get());
    if (HostObjectBase* h = HostOf(entry.object.get())) h->ResetForCompute();
    IDDKernel* k = kernel_.get();
    IDDComponentModel* cm = componentModel_.get();
    IDDDataModel* m = model_.get();
    // Marked as computing only once it is on the stack, so that a failure anywhere leaves neither mark.
    computing_.push_back(&entry);
    entry.computing = true;
    struct Done {
        Entry& e;
        std::vector<Entry*>& stack;
        ~Done() {
            e.computing = false;
            stack.pop_back();
        }
    } done{entry, computing_};
    kernel_->Computing(entry);
    VisitKind(entry.kind, [&]<ItemKind K>() { ComputeAs<K>(entry, k, cm, m); });
    entry.computed = true;
}

void Host::EnsureComputed(Entry& entry) {
    if (entry.computed || entry.computing) return;
    Compute(entry);
}

void Host::WriteJson(const Entry& entry, JsonWriter& w, const JsonWriter::TextFilter* textFilter) const {
    w.BeginObject();
    w.Key("attributes");
    w.SetTextFilter(textFilter);
    if (HostObjectBase* h = HostOf(entry.object.get())) {
        h->WriteJson(w, 0, false);
    } else {
        w.BeginObject();
        w.EndObject();
    }
    w.SetTextFilter(nullptr);
    w.Key("kind");
    w.String(ItemKindName(entry.kind));
    w.Key("name");
    w.String(std::u16string_view(entry.name));
    w.EndObject();
}

nlohmann::json Host::Dump(const Entry& entry) const {
    std::string text;
    JsonWriter w(text);
    WriteJson(entry, w);
    return nlohmann::json::parse(text);
}

void Host::SetValue(Entry& variable, const Variant& value) {
    if (HostObjectBase* h = HostOf(variable.object.get())) h->Store(prop::IDDVariable::Value, value, true);
}

const Variant* Host::Value(Entry& variable) {
    HostObjectBase* h = HostOf(variable.object.get());
    if (!h || variable.kind != ITEM_VARIABLE) return nullptr;
    if (const Variant* held = h->Find(prop::IDDVariable::Value)) return held;
    // A variable's own computation may read it before its type is known: it asks later.
    if (!valueSource_ || variable.valueAsked || variable.computing) return nullptr;
    variable.valueAsked = true;
    Variant taken = valueSource_(variable.name);
    if (taken.IsEmpty()) return nullptr;
    SetValue(variable, taken);
    return h->Find(prop::IDDVariable::Value);
}

long Host::ValueReads(const Entry& variable) const {
    auto* v = dynamic_cast<DDVariable*>(HostOf(variable.object.get()));
    return v ? v->ValueReads() : 0;
}

bool HasBuilder(Host& host, Entry& entry) {
    Recorder& r = host.CallRecorder();
    r.ResetCount();
    try {
        host.Compute(entry);
    } catch (const ComError& e) {
        if (IsOutOfMemory(e.Number())) throw;
        return true;
    }
    return r.Calls() > 0;
}

}  // namespace qz::host
