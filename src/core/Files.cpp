#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace spotkick {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(file) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const std::string& path, std::string_view content, FileAccess access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    const std::string draft = path + ".new" + std::to_string(::getpid());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file < 0)
        return false;
    const bool written = writeAll(file, content);
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

std::string programPath(std::string_view relative) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder / relative;
}

std::string assetPath(std::string_view relative) {
    return programPath("assets/").append(relative);
}

std::string bakedPath(std::string_view relative) {
    return programPath("baked/").append(relative);
}

} // namespace spotkick
