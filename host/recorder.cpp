// The process's recorder.
#include "host/recorder.h"

namespace qz::host {

Recorder& Recorder::Get() {
    static Recorder recorder;
    return recorder;
}

HRESULT Recorder::Fire() {
    fired_ = true;
    failAt_ = 0;
    SetErrorInfo(error_);
    return error_.number;
}

}  // namespace qz::host
