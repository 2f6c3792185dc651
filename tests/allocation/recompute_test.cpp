// An item computed again, with each allocation of that computation failing in turn: it is never left
// marked computed and emptied; its next use computes it whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/host.h"
#include "tests/allocation/failing_allocation.h"
#include "tests/host/failure_cases.h"
#include "tests/support/leak_check.h"

namespace recompute_test {
namespace {

using namespace qz;
using namespace qz::host;

using Recompute = testing_support::LeakChecked<>;

// A command's transaction list, a menu's entries, a relation's members: each is replaced by an empty one
// before the item is built again, so a computation that fails part way leaves the item empty or in
// part. At each failed allocation, the computation ends with out of memory, the item is not being
// computed any more, and once there is room EnsureComputed (what every use of an item calls) builds
// it again, whole: its dump is the one of its first computation.
TEST_F(Recompute, AFailedAllocationLeavesTheItemToBeComputedAgain) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    for (Entry* item : testing_support::RecomputedItems(host)) {
        SCOPED_TRACE(std::string(ItemKindName(item->kind)) + " " + ToUtf8(item->name));
        host.Compute(*item);
        const std::string whole = host.Dump(*item).dump();
        const std::function<void()> compute = [&host, item] { host.Compute(*item); };
        long n = 1;
        for (;; ++n) {
            const auto [raised, failed] = testing_support::RunFailingAllocation(n, compute);
            if (!failed) break;
            ASSERT_EQ(raised, E_OUTOFMEMORY) << "allocation " << n << " failed, and the computation answered";
            ASSERT_FALSE(item->computing) << "allocation " << n;
            ASSERT_EQ(host.Computing(), nullptr) << "allocation " << n;
            host.EnsureComputed(*item);
            ASSERT_EQ(host.Dump(*item).dump(), whole) << "after allocation " << n << " of its computation failed";
        }
        EXPECT_GT(n, 1) << "its computation allocated nothing";
    }
}

}  // namespace
}  // namespace recompute_test
