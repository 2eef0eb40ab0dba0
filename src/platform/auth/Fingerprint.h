#pragma once

#include <string>

namespace spotkick::platform {

/// Eight characters that tell one secret from another in a log without giving it away.
std::string fingerprint(std::string_view secret);

} // namespace spotkick::platform
