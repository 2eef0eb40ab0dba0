#pragma once

#include <optional>
#include <string>

namespace spotkick::platform {

/// Where a user's profile lies unless another folder is asked for: "spotkick" in their XDG data folder.
std::string defaultProfileFolder();

/// Why nothing can be kept in the folder, which is made if it is missing; none when a file can be written there.
std::optional<std::string> whyProfileCannotBeKept(const std::string& folder);

} // namespace spotkick::platform
