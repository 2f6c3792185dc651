// Allocations that fail on request, for the tests of a lack of memory. Their test program, and no
// other, replaces the global operator new and delete (failing_allocation.cpp) to serve it.
#pragma once
#include <functional>

#include "tests/host/failure_cases.h"

namespace qz::testing_support {

// While it lives, the n-th allocation by operator new on this thread, counted from its making (1:
// the next one), throws std::bad_alloc; the others are served.
class FailingAllocation {
public:
    explicit FailingAllocation(long n);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    // Whether the n-th allocation came (and failed).
    bool Failed() const;
};

// What an act did with its n-th allocation failing: the error it raised (as RaisedOrOutOfMemory
// counts it), and whether it came to the n-th allocation at all.
struct FailedAllocationRun {
    HRESULT raised;
    bool failed;
};
inline FailedAllocationRun RunFailingAllocation(long n, const std::function<void()>& act) {
    FailingAllocation failing(n);
    const HRESULT raised = RaisedOrOutOfMemory(act);
    return {raised, failing.Failed()};
}

}  // namespace qz::testing_support
