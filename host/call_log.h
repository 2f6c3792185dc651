// Capture of the frame calls of a run, with their arguments and object results, so that the same
// calls can be made again against another frame (see replay.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com_ptr.h"
#include "platform/guid.h"
#include "platform/variant.h"

namespace qz::host {

// One argument as passed: a value, or an object (kept alive so its identity stays unique).
struct CapturedArg {
    Variant value;
    ComPtr<IUnknown> object;
    bool isObject = false;
};

// One call into a frame object, an object creation, or the start of a compute request.
struct CapturedCall {
    enum class Kind { Call, Create, Compute };
    Kind kind = Kind::Call;
    std::string key;           // "Interface.Member.verb"
    ComPtr<IUnknown> target;   // the object called; the object computed
    std::vector<CapturedArg> args;
    ComPtr<IUnknown> result;   // the object answered or created, if any
    GUID clsid{};              // creations
};

class CallLog {
public:
    // The calling thread's log.
    static CallLog& Get();

    void Start() { tCapturing = true; calls_.clear(); }
    std::vector<CapturedCall> Stop() { tCapturing = false; return std::move(calls_); }
    // Whether the calling thread's log captures, read without reaching the log itself (every
    // frame call asks).
    static bool ThreadCapturing() { return tCapturing; }

    // Records a call and answers its index, for the result that follows.
    template <class... A>
    size_t Call(IUnknown* target, const char* iface, const char* member, const char* verb, const A&... args) {
        CapturedCall c;
        c.key = std::string(iface) + "." + member + "." + verb;
        c.target = ComPtr<IUnknown>(target);
        (c.args.push_back(Arg(args)), ...);
        calls_.push_back(std::move(c));
        return calls_.size() - 1;
    }
    // The index of the call recorded last (read right after recording it).
    size_t Last() const { return calls_.empty() ? SIZE_MAX : calls_.size() - 1; }
    // The calling thread's last call while it captures, else none (SIZE_MAX).
    static size_t ThreadLast() { return tCapturing ? Get().Last() : SIZE_MAX; }
    void Result(size_t index, IUnknown* object) {
        if (tCapturing && index < calls_.size()) calls_[index].result = ComPtr<IUnknown>(object);
    }
    void Created(const GUID& clsid, IUnknown* object);
    void Computing(IUnknown* object);

private:
    static CapturedArg Arg(const Variant& v) { return {v, {}, false}; }
    static CapturedArg Arg(const BStr& v) { return {Variant::Str(v), {}, false}; }
    static CapturedArg Arg(int32_t v) { return {Variant::I4(v), {}, false}; }
    static CapturedArg Arg(int16_t v) { return {Variant::I2(v), {}, false}; }
    template <class J>
    static CapturedArg Arg(J* object) { return {{}, ComPtr<IUnknown>(object), true}; }

    static inline thread_local bool tCapturing = false;  // the thread's one log captures
    std::vector<CapturedCall> calls_;
};

}  // namespace qz::host
