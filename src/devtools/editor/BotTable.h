#pragma once

#include "foundation/model/AISettings.h"

#include <span>
#include <string>

namespace spotkick::devtools {

/// One value of a bot's tuning, as the editor offers it.
struct TuningField {
    const char* name;
    float model::AISettings::*member;
    float min;
    float max;
    const char* help;
};

std::span<const TuningField> tuningFields();

std::string exportLevel(const model::AISettings& settings);
/// An object of the levels "1" to "5".
std::string exportAllLevels();
/// Replaces the table of bot levels. False, with the table untouched, when the text is not such an object.
[[nodiscard]] bool importAllLevels(std::string_view text);

} // namespace spotkick::devtools
