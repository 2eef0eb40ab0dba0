#pragma once

#include "foundation/text/LocalizationManager.h"

namespace spotkick {

/// A LocalizationManager with the game's own four tables, in English at first.
struct GameLanguages : LocalizationManager {
    GameLanguages() {
        langBundle = readLangBundle();
        setLocalizationList(gameLanguages());
    }
};

} // namespace spotkick
