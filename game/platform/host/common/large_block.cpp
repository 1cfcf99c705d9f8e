// The game's large buffers. A block of 2 MB or more is mapped on a 2 MB
// boundary and, where the system offers transparent huge pages, asks for
// them: loading the textures then touches a few pages of 2 MB instead of
// thousands of 4 KB pages, each a page fault of its own, which were the
// largest part of the start-up's processor time. Blocks live until the
// program ends.
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "game/platform/host/host.h"

namespace {

constexpr size_t kLargePage = size_t(2) << 20;

}  // namespace

void* hostAllocateBlock(size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer watches the ends of allocations it made itself.
    return std::calloc(bytes, 1);
#else
    if (bytes < kLargePage) return std::calloc(bytes, 1);
    const size_t length = (bytes + kLargePage - 1) & ~(kLargePage - 1);
    // One large page more, so that the block can start on a boundary; fresh
    // anonymous memory reads as zeros.
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return std::calloc(bytes, 1);
    const uintptr_t start = (reinterpret_cast<uintptr_t>(mapped) + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
    void* block = reinterpret_cast<void*>(start);
#if defined(MADV_HUGEPAGE)
    madvise(block, length, MADV_HUGEPAGE);  // a hint: without huge pages the block works the same
#endif
    return block;
#endif
}
