#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/targets.h"

namespace {

// It counts for the replaced operator new, which runs before anything else is made.
// NOLINTBEGIN(*-avoid-non-const-global-variables,*-no-malloc)
std::atomic<std::size_t> allocations;

}  // namespace

std::size_t tarvelon::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size == 0 ? 1 : size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// NOLINTEND(*-avoid-non-const-global-variables,*-no-malloc)
