// Trace recording and fault injection for every call into a host object.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"

namespace qz::host {

// The call count, trace and injected fault of one host. Each Host owns one and binds it to the
// thread while it is made and while it calls the component (a host is used on that thread only, as
// a frame's objects live in one apartment); every object keeps the recorder bound when it was made,
// so two hosts never share one. Get() answers the one bound last on the calling thread that is still
// alive, or a recorder of the thread's own when no host is.
class Recorder {
public:
    static Recorder& Get();

    // Trace: one line per call, in order; kept for StopTrace, or written to `to` as each call is
    // made (a line break after each) when given.
    void StartTrace(std::ostream* to = nullptr) { tracing_ = true; lines_.clear(); traceTo_ = to; }
    std::vector<std::string> StopTrace() { tracing_ = false; traceTo_ = nullptr; return std::move(lines_); }

    // For tests only: fails the n-th call (1-based) counted from now with the given error; 0 (or
    // ClearFault) disables.
    void FailAt(long n, ErrorInfo error) { calls_ = 0; failAt_ = n; error_ = std::move(error); }
    void ClearFault() { failAt_ = 0; }
    // Calls counted since the last FailAt (or ResetCount).
    long Calls() const { return calls_; }
    void ResetCount() { calls_ = 0; }

    // Called at the top of every host member; answers the injected failure or S_OK.
    // The line is built only when tracing.
    template <class LineFn>
    HRESULT Enter(LineFn&& line) {
        ++calls_;
        if (tracing_) Traced(line());
        if (failAt_ != 0 && calls_ == failAt_) return Fire();
        return S_OK;
    }

private:
    HRESULT Fire();
    void Traced(std::string line) {
        if (traceTo_) *traceTo_ << line << '\n';
        else lines_.push_back(std::move(line));
    }
    bool tracing_ = false;
    std::vector<std::string> lines_;
    std::ostream* traceTo_ = nullptr;
    long calls_ = 0;
    long failAt_ = 0;
    ErrorInfo error_;
};

// Binds a recorder to the calling thread for the binding's life (Get() answers it meanwhile).
class RecorderBinding {
public:
    explicit RecorderBinding(Recorder& recorder);
    ~RecorderBinding();
    RecorderBinding(const RecorderBinding&) = delete;
    RecorderBinding& operator=(const RecorderBinding&) = delete;

private:
    Recorder* recorder_;
};

}  // namespace qz::host
