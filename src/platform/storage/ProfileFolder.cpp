#include "platform/storage/ProfileFolder.h"

#include <cstdlib>

namespace spotkick::platform {

std::string defaultProfileFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/spotkick";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/spotkick";
}

} // namespace spotkick::platform
