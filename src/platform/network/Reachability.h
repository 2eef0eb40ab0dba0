#pragma once

#include <string_view>

namespace spotkick::platform {

/// Whether the machine has a network, or needs none because the address is its own. Nothing is sent.
bool isNetworkReachable(std::string_view serverUrl);

} // namespace spotkick::platform
