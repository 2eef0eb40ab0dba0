/*
 * Lists the built-in languages and loads their tables from the assets.
 */
#include "foundation/text/LocalizationData.h"

#include "core/Files.h"

namespace spotkick {

std::vector<LocalizationData> gameLanguages() {
    // Order matters: `LocalizationManager` falls back to the first entry of its list. Each name
    // must also match its file, as "english" does lang/english.json.
    return {
        {"english", "English", "EN", "English", "en-US"},
        {"spanish", "Español", "ES", "Spanish", "es-ES"},
        {"turkish", "Türkçe", "TR", "Turkish", "tr-TR"},
        {"portuguese", "Português", "PT", "Portuguese", "pt-BR"},
    };
}

LangBundle readLangBundle() {
    LangBundle bundle;
    // A table that can't be read is left out of the bundle, and the other languages still load.
    for (const LocalizationData& language : gameLanguages())
        if (auto table = readFile(assetPath("lang/" + language.name + ".json")))
            bundle[language.name] = std::move(*table);
    return bundle;
}

} // namespace spotkick
