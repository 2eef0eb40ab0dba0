/*
 * Returns the identifier kept in the profile folder, or makes and stores one when the file is
 * missing or empty.
 */
#include "platform/auth/DeviceId.h"

#include "core/Files.h"

#include <fmt/core.h>

#include <random>

namespace spotkick::platform {

std::string deviceId(const std::string& profileFolder) {
    const std::string file = profileFolder + "/device-id";
    if (auto kept = readFile(file); kept && !kept->empty())
        return std::move(*kept);

    std::random_device entropy;
    // Zero padding keeps four 32-bit values at 32 characters.
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    return replaceFile(file, id, FileAccess::OwnerOnly) ? id : "";
}

} // namespace spotkick::platform
