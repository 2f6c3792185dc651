// Makes captured frame calls again against another frame, without the component: the cost that the
// frame alone has for the calls a run made.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "host/call_log.h"
#include "host/host.h"

namespace qz::host {

// A slot holds one object of the replaying frame; an argument is a value or a slot.
struct ReplayArg {
    Variant value;
    int slot = -1;
};
using Slots = std::vector<ComPtr<IUnknown>>;
using ReplayFn = HRESULT (*)(IUnknown* target, const ReplayArg* args, IUnknown** result, Slots& slots);

// How a store lands in the frame object: a property, a property under an index (the first
// argument), an element added to a list (the item, then any before and after positions), or a
// value added by the object's own method (made through its call shape).
struct StoreShape {
    enum class Into { Property, Indexed, List, Method };
    PropertyName name;
    Into into = Into::Property;
    bool typed = false;  // stored as a typed variant
};

struct ReplayStep {
    CapturedCall::Kind kind;
    ReplayFn fn = nullptr;
    int target = -1;
    std::vector<ReplayArg> args;
    int result = -1;
    GUID clsid{};
    std::optional<StoreShape> store;  // set for a store
    bool method = false;              // a method of the object's own
};

class Replay {
public:
    // Binds the captured calls of a run on `source` to the same objects of `target`: its kernel,
    // component model, lists and registered items (by registration order). Raises E_INVALIDARG
    // for a call that cannot be made again.
    Replay(Host& source, const std::vector<CapturedCall>& calls, Host& target);
    // Makes every call again; the first failure raises. A lenient run skips failing calls: the
    // first run over a fresh target, where an item is read before the call that fills it comes.
    void Run(bool strict = true);
    // Makes only the object creations, the property stores and list additions again, each store
    // straight into its object, with the objects' resets before each compute request, and the
    // reads and methods (such as a reference's Init) that reach the objects stored into: what any
    // frame must do for the run, without the calls themselves. Lenient; answers how many stores
    // reached an object.
    size_t RunStores();
    size_t Steps() const { return steps_.size(); }
    size_t Creations() const { return creations_; }
    size_t Stores() const { return stores_; }

private:
    void Make(const ReplayStep& step, bool strict);
    void Call(const ReplayStep& step, bool strict);
    void Reset(const ReplayStep& step);
    bool Store(const ReplayStep& step);

    std::vector<ReplayStep> steps_;
    std::vector<size_t> storeSteps_;  // the steps RunStores makes, in order
    size_t creations_ = 0;
    size_t stores_ = 0;
    Slots fixed_;
    Slots slots_;
};

// Computes every registered item once, then once more while capturing: the frame calls of one
// whole-catalogue compute, each item already built as a frame would hold it.
std::vector<CapturedCall> CaptureComputeAll(Host& host);

// Registers the target's items and marks them computed, so its kernel never asks the component:
// the replay alone fills them.
void PrepareReplayTarget(Host& target);

}  // namespace qz::host
