// An item computed again, with each frame call of that computation failing in turn with an error the
// component passes on: it is never left marked computed and emptied; its next use computes it whole.
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "host/recorder.h"
#include "tests/host/failure_cases.h"
#include "tests/support/leak_check.h"

namespace recompute_test {
namespace {

using namespace qz;
using namespace qz::host;

using Recompute = testing_support::LeakChecked<>;

const ErrorInfo kRefused{E_ACCESSDENIED, u"FaultSource", u"injected"};

// As with a failed allocation (the allocation tests): the computation ends with the injected error,
// and EnsureComputed builds the item again, whole, its dump the one of its first computation.
TEST_F(Recompute, AFailedFrameCallLeavesTheItemToBeComputedAgain) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    Recorder& recorder = host.CallRecorder();
    for (Entry* item : testing_support::RecomputedItems(host)) {
        SCOPED_TRACE(std::string(ItemKindName(item->kind)) + " " + ToUtf8(item->name));
        host.Compute(*item);
        const std::string whole = host.Dump(*item).dump();
        recorder.ResetCount();
        host.Compute(*item);
        const long calls = recorder.Calls();
        for (long at = 1; at <= calls; ++at) {
            recorder.FailAt(at, kRefused);
            const HRESULT raised = testing_support::Raised([&] { host.Compute(*item); });
            recorder.ClearFault();
            ASSERT_EQ(raised, kRefused.number) << "call " << at << " of " << calls << " failed, and the computation answered";
            ASSERT_FALSE(item->computing) << "call " << at;
            host.EnsureComputed(*item);
            ASSERT_EQ(host.Dump(*item).dump(), whole) << "after call " << at << " of its computation failed";
        }
    }
}

}  // namespace
}  // namespace recompute_test
