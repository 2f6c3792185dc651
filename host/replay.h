// Makes captured frame calls again against another frame, without the component: the cost that the
// frame alone has for the calls a run made.
#pragma once
#include <memory>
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

struct ReplayStep {
    CapturedCall::Kind kind;
    ReplayFn fn = nullptr;
    int target = -1;
    std::vector<ReplayArg> args;
    int result = -1;
    GUID clsid{};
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
    size_t Steps() const { return steps_.size(); }

private:
    std::vector<ReplayStep> steps_;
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
