/*
 * Picks the folder for a user's profile and tries out whether files can be kept there. The trial
 * writes, closes and renames a small probe file, then clears it away, and hands back the first
 * failure as text.
 */
#include "platform/storage/ProfileFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace spotkick::platform {

std::string defaultProfileFolder() {
    // An XDG_DATA_HOME that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/spotkick";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/spotkick";
}

std::optional<std::string> whyProfileCannotBeKept(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    // The profile's files are replaced by renaming a new one over them, which needs both.
    const std::string probe = folder + "/.writable";
    errno = 0;
    std::FILE* file = std::fopen(probe.c_str(), "w");
    if (!file)
        return std::strerror(errno);
    const bool written = std::fputs("1", file) >= 0;
    // Buffered text may reach the disk only here, so a full disk can show up at the close.
    const bool closed = std::fclose(file) == 0;
    // Saved at once, because the clean-up below may overwrite errno.
    const int writeError = errno;
    std::filesystem::rename(probe, probe + ".new", error);
    // Kept apart from `error`, which must still hold the rename's result after both possible names
    // are removed.
    std::error_code ignored;
    std::filesystem::remove(probe + ".new", ignored);
    std::filesystem::remove(probe, ignored);
    if (!written || !closed)
        return std::strerror(writeError != 0 ? writeError : EIO);
    if (error)
        return error.message();
    return std::nullopt;
}

} // namespace spotkick::platform
