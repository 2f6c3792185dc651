// Fails every frame call of one compute request in turn.
#pragma once
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/recorder.h"

namespace qz::items_test {

// Computes the item once to count its frame calls, then fails each of them in turn: every time the
// request ends with the injected error (number, source, description) and Obj is unchanged.
inline void ExpectEveryFailureReachesTheFrame(host::Host& host, host::Entry& e) {
    using host::Recorder;
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    host.Compute(e);  // the items the request reaches are computed now, once
    Recorder::Get().ResetCount();
    host.Compute(e);
    const long calls = Recorder::Get().Calls();
    ComPtr<IUnknown> object = e.object;
    for (long n = 1; n <= calls; ++n) {
        Recorder::Get().FailAt(n, injected);
        try {
            host.Compute(e);
            ADD_FAILURE() << "call " << n << " failed but the request succeeded";
        } catch (const ComError& err) {
            EXPECT_EQ(err.Info().number, injected.number) << "call " << n;
            EXPECT_EQ(err.Info().source, injected.source) << "call " << n;
            EXPECT_EQ(err.Info().description, injected.description) << "call " << n;
        }
        Recorder::Get().ClearFault();
        EXPECT_EQ(e.object, object);
    }
    e.computing = false;
}

}  // namespace qz::items_test
