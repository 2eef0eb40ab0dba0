#pragma once

#include <string>

namespace spotkick::platform {

/// Where a user's profile lies unless another folder is asked for: "spotkick" in their XDG data folder.
std::string defaultProfileFolder();

} // namespace spotkick::platform
