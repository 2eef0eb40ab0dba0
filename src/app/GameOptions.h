#pragma once

#include "foundation/config/Config.h"

#include <cstdint>
#include <string>

namespace spotkick::app {

/// How one run of the game is set up: what the command line says, or what a test wants.
struct GameOptions {
    /// The folder where preferences, the sign-in and reports are kept.
    std::string profile;
    /// A language's name, such as "turkish"; empty for the stored or the device's.
    std::string language;
    /// A link that the game was opened with, or empty.
    std::string link;
    BuildSettings settings;
    uint64_t seed = 1;
    /// Plays no sound and starts no browser: for tests and screenshots.
    bool silent = true;
};

} // namespace spotkick::app
