#pragma once

namespace spotkick::test {

/// How often this thread has called `new`.
long allocationCount();

} // namespace spotkick::test
