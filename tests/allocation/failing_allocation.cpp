// The allocation tests' global operator new and delete: served by malloc and free, with the one failure a
// FailingAllocation asks for. An allocation that may answer null (nothrow) is always served: its
// caller is made to do without it (a sort with no room for a buffer sorts in place).
#include "tests/allocation/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace qz::testing_support {
namespace {
thread_local long allocationsToFailure = 0;  // 0: none is to fail
thread_local bool failed = false;
}  // namespace

FailingAllocation::FailingAllocation(long n) {
    allocationsToFailure = n;
    failed = false;
}
FailingAllocation::~FailingAllocation() { allocationsToFailure = 0; }
bool FailingAllocation::Failed() const { return failed; }

}  // namespace qz::testing_support

void* operator new(std::size_t size) {
    using namespace qz::testing_support;
    if (allocationsToFailure > 0 && --allocationsToFailure == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
