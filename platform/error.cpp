// The thread's error object and the conversion between failing results and exceptions.
#include "platform/error.h"

#include <new>
#include <optional>

#include "platform/echo.h"

namespace qz {

namespace {
thread_local std::optional<ErrorInfo> tCurrentError;

std::string Describe(const ErrorInfo& info) {
    std::string s = HResultHex(info.number);
    if (!info.source.empty()) s += " " + ToUtf8(info.source);
    if (!info.description.empty()) s += ": " + ToUtf8(info.description);
    return s;
}
}  // namespace

void SetErrorInfo(const ErrorInfo& info) { tCurrentError = info; }
void ClearErrorInfo() { tCurrentError.reset(); }

bool TakeErrorInfo(ErrorInfo& out) {
    if (!tCurrentError) return false;
    out = std::move(*tCurrentError);
    tCurrentError.reset();
    return true;
}

ComError::ComError(ErrorInfo info) : info_(std::move(info)), what_(Describe(info_)) {}

void Throw(HRESULT hr, std::u16string_view source, std::u16string_view description) {
    ErrorInfo info{hr, std::u16string(source), std::u16string(description)};
    if (info.description.empty()) info.description = FromUtf8(HResultMessage(hr));
    throw ComError(std::move(info));
}

void ThrowCannotHold(std::u16string_view source, std::u16string_view variable, std::string_view value) {
    Throw(CTL_E_OVERFLOW, source,
          FromUtf8(std::string(HResultMessage(CTL_E_OVERFLOW)) + ": " + CutShort(ToUtf8(variable)) + " cannot hold " + CutShort(value)));
}

void ThrowFailed(HRESULT hr) {
    ErrorInfo info;
    if (TakeErrorInfo(info) && info.number == hr) throw ComError(std::move(info));
    Throw(hr);
}

void NameErrorSource(HRESULT hr, std::u16string_view source) noexcept {
    if (tCurrentError && tCurrentError->number == hr && tCurrentError->source.empty()) {
        try {
            tCurrentError->source = source;
        } catch (...) {
        }
    }
}

namespace {
// Records the exception being handled as the thread's error object; answers its result. Raises
// std::bad_alloc when there is no room to record it.
HRESULT RecordCurrentException() {
    try {
        throw;
    } catch (const ComError& e) {
        SetErrorInfo(e.Info());
        return e.Number();
    } catch (const std::bad_alloc&) {
        SetErrorInfo({E_OUTOFMEMORY, u"", u"out of memory"});
        return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
        // What another library's exception says is shown whole, escaped by the echo rule.
        SetErrorInfo({E_UNEXPECTED, u"", FromUtf8(Escaped(e.what()))});
        return E_UNEXPECTED;
    } catch (...) {
        SetErrorInfo({E_UNEXPECTED, u"", u"unknown failure"});
        return E_UNEXPECTED;
    }
}
}  // namespace

HRESULT ReturnCurrentException() noexcept {
    try {
        return RecordCurrentException();
    } catch (const std::bad_alloc&) {
        // No room for the error object: the result alone says out of memory.
        ClearErrorInfo();
        return E_OUTOFMEMORY;
    }
}

}  // namespace qz
