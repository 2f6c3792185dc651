// The reference frame: loads a component library, registers its items and computes them on request.
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "frame/model.h"
#include "host/objects.h"
#include "host/recorder.h"
#include "platform/runtime.h"

namespace qz::host {

// One registered item, as the frame knows it.
struct Entry {
    std::u16string name;
    ItemKind kind = ITEM_VARIABLE;
    ComPtr<IUnknown> object;
    bool computed = false;
    bool computing = false;
    bool valueAsked = false;  // the frame has asked its value source for this variable's value
};

// A host and its objects are used on the thread that made it.
class Host {
public:
    // Loads the library and creates its data model; raises ComError when it cannot.
    explicit Host(const std::string& libraryPath);
    // Creates a data model of a library already loaded (another frame's), without opening its file again.
    explicit Host(std::shared_ptr<ComponentLibrary> library);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The default component library: QZ_COMPONENT_LIBRARY, else the one beside this program.
    static std::string DefaultLibraryPath();

    // The path of the component library it loaded.
    const std::string& LibraryPath() const { return library_->Path(); }
    const std::shared_ptr<ComponentLibrary>& Library() const { return library_; }
    // This host's call count, trace and fault injection: every call into this host's objects.
    Recorder& CallRecorder() { return recorder_; }
    const ComPtr<IDDDataModel>& Model() const { return model_; }
    ComPtr<IKernelInformation> KernelInformation() const;
    const ComPtr<DDKernel>& Kernel() const { return kernel_; }
    const ComPtr<DDComponentModel>& ComponentModel() const { return componentModel_; }
    const ComPtr<DDItemRefList>& CommandList() const { return commandList_; }
    const ComPtr<DDItemRefList>& RelationList() const { return relationList_; }

    // The eight registration operations, in the order of the data model's interface.
    void RegisterAll();
    // Registered items in the order the item collection received them; valid until the next
    // registration.
    std::span<Entry> Entries();
    // Exact, case-sensitive look-up; kind -1 matches any kind.
    Entry* FindEntry(std::u16string_view name, int32_t kind = -1);

    // Resets what the builder appends to and runs the item's compute operation. The item counts as
    // computed only once that succeeds: after a failure it is computed again at its next use.
    void Compute(Entry& entry);
    // Computes the item unless it is computed or being computed (a cycle).
    void EnsureComputed(Entry& entry);
    // The innermost item being computed now (null when none).
    Entry* Computing() const { return computing_.empty() ? nullptr : computing_.back(); }
    // The item's attributes as JSON.
    // The item as JSON: {"attributes", "kind", "name"}; every text of its attributes shown through
    // textFilter when given.
    void WriteJson(const Entry& entry, JsonWriter& w, const JsonWriter::TextFilter* textFilter = nullptr) const;
    nlohmann::json Dump(const Entry& entry) const;
    // The message log's most recent messages, in order, and how many older ones it dropped.
    std::vector<std::string> Messages() const { return componentModel_->Log()->Messages(); }
    size_t DroppedMessages() const { return componentModel_->Log()->Dropped(); }

    // Sets a variable's current value (as the device or the user would).
    void SetValue(Entry& variable, const Variant& value);
    // Where the frame takes a variable's value from the first time it needs one it does not hold
    // (the device it has read on connecting); Empty: none. Without a source (the default) the frame
    // holds only what it is given.
    using ValueSource = std::function<Variant(std::u16string_view name)>;
    void TakeValuesFrom(ValueSource source) { valueSource_ = std::move(source); }
    // The variable's current value, null when it holds none; a variable that holds none, and is not
    // being computed, asks the value source once.
    const Variant* Value(Entry& variable);
    // How often the variable's current value has been read so far (0 for an item of another kind).
    long ValueReads(const Entry& variable) const;

private:
    // Creates the library's data model and the frame's own objects.
    void Start();
    void Reindex();
    Entry* Lookup(std::u16string_view name, int32_t kind);

    // First, so that it is bound while everything else is made and unbound after it is gone.
    Recorder recorder_;
    RecorderBinding binding_{recorder_};
    std::shared_ptr<ComponentLibrary> library_;
    ComPtr<IDDDataModel> model_;
    ComPtr<DDKernel> kernel_;
    ComPtr<DDComponentModel> componentModel_;
    ComPtr<DDItemRefList> commandList_;
    ComPtr<DDItemRefList> relationList_;
    std::vector<Entry> entries_;
    std::unordered_map<std::u16string, std::vector<size_t>> index_;
    size_t indexedViews_ = 0;
    ValueSource valueSource_;
    std::vector<Entry*> computing_;
};

// Whether a registered item has a builder: computing it makes a frame call, or fails (a lack of memory
// is no answer, and is passed on).
bool HasBuilder(Host& host, Entry& entry);

}  // namespace qz::host
