// Error information that travels with a failing result, and the exception used inside components.
#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bstr.h"
#include "platform/hresult.h"

namespace qz {

struct ErrorInfo {
    HRESULT number = S_OK;
    std::u16string source;
    std::u16string description;
};

// The calling thread's current error object.
void SetErrorInfo(const ErrorInfo& info);
void ClearErrorInfo();
// Takes the current error object (and clears it); false when there is none.
bool TakeErrorInfo(ErrorInfo& out);

// A failing result inside a component or the host; turned back into a result at the boundary.
class ComError : public std::exception {
public:
    explicit ComError(ErrorInfo info);
    HRESULT Number() const { return info_.number; }
    const ErrorInfo& Info() const { return info_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    ErrorInfo info_;
    std::string what_;
};

// Raises an error with the given number, source and description (default message when empty).
[[noreturn]] void Throw(HRESULT hr, std::u16string_view source = {}, std::u16string_view description = {});
// The overflow of a value assigned to a variable that cannot hold it, naming both as the echo rule
// shows them: "Overflow: NAME cannot hold VALUE".
[[noreturn]] void ThrowCannotHold(std::u16string_view source, std::u16string_view variable, std::string_view value);
// Turns a failing result into ComError, taking the thread's error object when it carries the same number.
[[noreturn]] void ThrowFailed(HRESULT hr);
inline HRESULT Check(HRESULT hr) {
    if (Failed(hr)) [[unlikely]] ThrowFailed(hr);
    return hr;
}

// A lack of memory. It is never an answer (an item that cannot be built, a name that is not there):
// code that takes a failure as an answer passes this one on.
constexpr bool IsOutOfMemory(HRESULT hr) { return hr == E_OUTOFMEMORY; }

// The one catch-all of an interface boundary: call inside `catch (...)`; sets the error object and
// answers the result to return. With no room left to record the error, it answers E_OUTOFMEMORY and
// leaves no error object.
HRESULT ReturnCurrentException() noexcept;

// Runs f at an interface boundary: S_OK or the failure it raised.
template <class F>
HRESULT Guard(F&& f) noexcept {
    try {
        f();
        return S_OK;
    } catch (...) {
        return ReturnCurrentException();
    }
}

// Gives the thread's error object for `hr` the source `source` when it has none.
void NameErrorSource(HRESULT hr, std::u16string_view source) noexcept;

// Guard for a component's boundary: an error raised without a source (a run-time error such as
// overflow or type mismatch) reaches the caller with `source`, the name of the component.
template <class F>
HRESULT GuardAs(std::u16string_view source, F&& f) noexcept {
    HRESULT hr = Guard(std::forward<F>(f));
    if (Failed(hr)) NameErrorSource(hr, source);
    return hr;
}

}  // namespace qz
