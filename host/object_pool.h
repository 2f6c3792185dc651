// Memory for the frame's objects. A request makes and drops thousands of small objects: the memory
// of a dropped object is kept by the releasing thread for the next object of its size, so a frame
// that builds the catalogue again does not hand its memory back and fault it in anew.
#pragma once
#include <cstddef>

namespace qz::host {

void* PoolAllocate(size_t size);
void PoolFree(void* memory, size_t size) noexcept;

}  // namespace qz::host
