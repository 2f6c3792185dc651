// An interface boundary with no memory left at all still answers: out of memory, never a process ended
// by std::terminate from the boundary's catch-all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <new>

#include "platform/error.h"

namespace {
// While set, every allocation of the calling thread fails, as it does when the heap is full.
thread_local bool tNoRoom = false;
}  // namespace

// The program's allocation functions, for the platform library too: they fail while tNoRoom is set.
// Every form that shares the heap with them is replaced, so that each block goes back the way it came.
void* operator new(std::size_t size) {
    if (!tNoRoom)
        if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tNoRoom ? nullptr : std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t& n) noexcept { return ::operator new(size, n); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace out_of_memory_test {
namespace {

using namespace qz;

// No allocation succeeds on this thread while it lives.
struct NoRoom {
    NoRoom() { tNoRoom = true; }
    ~NoRoom() { tNoRoom = false; }
};

// The failure, whatever it was (an allocation, an error of the component's own), cannot even be
// recorded as the thread's error object: the result alone says out of memory, and no error object of
// an earlier failure is left for the caller to take as this one's.
TEST(OutOfMemory, ABoundaryAnswersItWhenNotEvenTheErrorCanBeRecorded) {
    // Made beforehand: raising it again allocates nothing, recording it would.
    const std::exception_ptr ownError =
        std::make_exception_ptr(ComError(ErrorInfo{E_ACCESSDENIED, u"Component", u"an error of the component's own"}));
    SetErrorInfo({E_OUTOFMEMORY, u"Earlier", u"an earlier failure"});
    HRESULT allocation = S_OK, own = S_OK;
    {
        NoRoom none;
        allocation = Guard([] { throw std::bad_alloc(); });
        own = Guard([&] { std::rethrow_exception(ownError); });
    }
    EXPECT_EQ(allocation, E_OUTOFMEMORY);
    EXPECT_EQ(own, E_OUTOFMEMORY);
    ErrorInfo left;
    EXPECT_FALSE(TakeErrorInfo(left)) << ToUtf8(left.source);
}

}  // namespace
}  // namespace out_of_memory_test
