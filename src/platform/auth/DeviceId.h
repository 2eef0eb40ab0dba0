#pragma once

#include <string>

namespace spotkick::platform {

/// The random identifier of this profile, made at first use. It signs the player in, so it is never to be logged.
/// Empty when it cannot be kept.
std::string deviceId(const std::string& profileFolder);

} // namespace spotkick::platform
