// The recorders bound to each thread.
#include "host/recorder.h"

#include <algorithm>

namespace qz::host {

namespace {
// The recorders bound on this thread, the one bound last at the back.
thread_local std::vector<Recorder*> tBound;
}  // namespace

Recorder& Recorder::Get() {
    if (!tBound.empty()) return *tBound.back();
    thread_local Recorder unbound;
    return unbound;
}

HRESULT Recorder::Fire() {
    failAt_ = 0;
    SetErrorInfo(error_);
    return error_.number;
}

RecorderBinding::RecorderBinding(Recorder& recorder) : recorder_(&recorder) { tBound.push_back(recorder_); }

// Hosts may end in any order: the binding leaves wherever it stands.
RecorderBinding::~RecorderBinding() {
    auto it = std::find(tBound.rbegin(), tBound.rend(), recorder_);
    if (it != tBound.rend()) tBound.erase(std::next(it).base());
}

}  // namespace qz::host
