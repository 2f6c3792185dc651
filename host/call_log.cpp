// The capture of frame calls.
#include "host/call_log.h"

namespace qz::host {

// One per thread: hosts on different threads never share a capture.
CallLog& CallLog::Get() {
    thread_local CallLog log;
    return log;
}

void CallLog::Created(const GUID& clsid, IUnknown* object) {
    if (!tCapturing) return;
    CapturedCall c;
    c.kind = CapturedCall::Kind::Create;
    c.key = "new";
    c.result = ComPtr<IUnknown>(object);
    c.clsid = clsid;
    calls_.push_back(std::move(c));
}

void CallLog::Computing(IUnknown* object) {
    if (!tCapturing) return;
    CapturedCall c;
    c.kind = CapturedCall::Kind::Compute;
    c.key = "compute";
    c.target = ComPtr<IUnknown>(object);
    calls_.push_back(std::move(c));
}

}  // namespace qz::host
