#pragma once

#include <functional>

namespace spotkick::server {

/// Gives the time in whole UNIX seconds. Every rule of the server reads it, so a test can make weeks go by.
using Clock = std::function<int()>;

} // namespace spotkick::server
