#pragma once

#include "core/Log.h"

#include <string>
#include <vector>

namespace spotkick {

/// Collects the errors that are logged on this thread while it lives.
struct LoggedErrors : Owner {
    LoggedErrors() {
        log::onLine().connect(*this, [this](log::Level level, std::string_view line) {
            if (level == log::Level::Error)
                lines.emplace_back(line);
        });
    }

    std::vector<std::string> lines;
};

} // namespace spotkick
