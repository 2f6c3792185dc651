// Allocations that fail on request, for the tests of a lack of memory. Their test program, and no
// other, replaces the global operator new and delete (failing_allocation.cpp) to serve it.
#pragma once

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

}  // namespace qz::testing_support
