#include "tests/support/Allocations.h"

#include <dlfcn.h>

#include <cstddef>

namespace {

thread_local long allocations = 0;

} // namespace

// Counts, then hands over to the library's or the sanitizer's own, so that `delete` still matches.
void* operator new(std::size_t size) { // NOLINT(misc-new-delete-overloads)
    static const auto original = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    ++allocations;
    return original(size);
}

long spotkick::test::allocationCount() {
    return allocations;
}
