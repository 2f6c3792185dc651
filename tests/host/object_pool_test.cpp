// The frame objects' memory: every size is served whole, released memory serves the next object of
// its size, and an object may be released on another thread than the one that made it.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "host/object_pool.h"

namespace qz::host {
namespace {

TEST(ObjectPool, EverySizeIsServedWholeAndReleasedMemoryIsReused) {
    for (size_t size : {size_t(1), size_t(63), size_t(64), size_t(65), size_t(384), size_t(1024), size_t(1025), size_t(5000)}) {
        SCOPED_TRACE(size);
        void* first = PoolAllocate(size);
        std::memset(first, 0xAB, size);  // the whole size is writable
        PoolFree(first, size);
        void* second = PoolAllocate(size);
        std::memset(second, 0xCD, size);
#if !defined(__SANITIZE_ADDRESS__)
        if (size <= 1024) {
            EXPECT_EQ(second, first);  // the same size class takes the block back
        }
#endif
        PoolFree(second, size);
    }
}

TEST(ObjectPool, MemoryMadeOnOneThreadIsReleasedOnAnother) {
    std::vector<void*> blocks;
    std::thread maker([&] {
        for (int i = 0; i < 100; ++i) blocks.push_back(PoolAllocate(200));
    });
    maker.join();
    for (void* block : blocks) PoolFree(block, 200);
    std::thread user([] {
        void* block = PoolAllocate(200);
        std::memset(block, 0, 200);
        PoolFree(block, 200);
    });
    user.join();
}

}  // namespace
}  // namespace qz::host
