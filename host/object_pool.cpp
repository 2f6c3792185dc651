// Per-thread free lists by size class; sizes above the largest class go to the global heap.
#include "host/object_pool.h"

#include <new>

// Off, every object's memory comes from operator new and goes back to it: under the sanitizers, and in
// the allocation tests' program, whose failing operator new must reach every allocation (it builds
// this file with QZ_POOL_OFF; see tests/CMakeLists.txt).
#if !defined(QZ_POOL_OFF)
#if defined(__SANITIZE_ADDRESS__)
#define QZ_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_POOL_OFF 1
#endif
#endif
#endif

namespace qz::host {

namespace {

constexpr size_t kGrain = 64;
constexpr size_t kClasses = 16;  // blocks of 64 to 1024 bytes

struct FreeBlock {
    FreeBlock* next;
};

// The thread's lists; their blocks go back to the heap when the thread ends.
struct Lists {
    FreeBlock* heads[kClasses] = {};
    Lists();
    ~Lists();
};

// 0 before the thread's lists are made, 1 while they live, 2 after they are gone (an object
// released during the thread's end goes straight back to the heap).
thread_local int tState = 0;
thread_local Lists tLists;

Lists::Lists() { tState = 1; }
Lists::~Lists() {
    tState = 2;
    for (FreeBlock*& head : heads)
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
}

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

bool Pooled(size_t size) {
#ifdef QZ_POOL_OFF
    (void)size;
    return false;
#else
    return ClassOf(size) < kClasses && tState != 2;
#endif
}

}  // namespace

void* PoolAllocate(size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const size_t c = ClassOf(size);
    if (FreeBlock* block = tLists.heads[c]) {
        tLists.heads[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void PoolFree(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (!Pooled(size)) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    FreeBlock*& head = tLists.heads[ClassOf(size)];
    block->next = head;
    head = block;
}

}  // namespace qz::host
