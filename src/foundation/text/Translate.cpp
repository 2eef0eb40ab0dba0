/*
 * Looks texts up in the localization manager, and hands back the key or text it was given while no
 * manager exists.
 */
#include "foundation/text/Translate.h"

#include "foundation/text/LocalizationManager.h"

namespace spotkick {

std::string TranslateWith(std::string_view key, std::span<const std::string> args) {
    return LocalizationManager::exists() ? LocalizationManager::instance().translate(key, args) : std::string(key);
}

std::string TranslateIfKey(std::string_view keyOrText) {
    // `exists` is asked first, so `instance` isn't reached without a manager.
    const bool isKey = LocalizationManager::exists() && LocalizationManager::instance().hasKey(keyOrText);
    return isKey ? Translate(keyOrText) : std::string(keyOrText);
}

} // namespace spotkick
