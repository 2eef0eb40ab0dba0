/*
 * Keeps the parsed settings beside the exact text they were read from, so that polling the file
 * costs a parse only when its text differs.
 */
#include "server/SettingsFile.h"

#include "core/Files.h"
#include "core/Log.h"

#include <unistd.h>

#include <stdexcept>

namespace spotkick::server {

SettingsFile::SettingsFile(std::string file) : path(std::move(file)) {
    if (::access(path.c_str(), F_OK) != 0 && !replaceFile(path, settings.toText()))
        throw std::runtime_error("cannot write " + path);
    text = readFile(path).value_or("");
    try {
        settings = Settings::parse(text);
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("{}: {}", path, fault.what()));
    }
}

bool SettingsFile::reload() {
    const auto edited = readFile(path);
    if (!edited || *edited == text)
        return false;
    // Remembered before parsing, so a faulty edit is not parsed and logged again at every poll.
    // `settings` is assigned only if the parse succeeds.
    text = *edited;
    try {
        settings = Settings::parse(text);
        return true;
    } catch (const std::exception& fault) {
        log::warning("{} is ignored until it is mended: {}", path, fault.what());
        return false;
    }
}

} // namespace spotkick::server
