#pragma once

#include "server/Settings.h"

namespace spotkick::server {

/// The settings as their file has them, which may be edited while the server runs.
class SettingsFile {
public:
    /// Writes the defaults when there is no file. Throws `std::runtime_error` when it cannot, or the file is faulty.
    explicit SettingsFile(std::string path);

    const Settings& current() const { return settings; }

    /// True when the settings changed. A faulty edit is logged once and leaves them as they were.
    bool reload();

private:
    std::string path;
    std::string text;
    Settings settings;
};

} // namespace spotkick::server
