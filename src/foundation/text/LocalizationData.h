#pragma once

#include "core/OrderedMap.h"

#include <string>

namespace spotkick {

/// One language that the game speaks.
struct LocalizationData {
    std::string name;  ///< Its id, and the name of its table.
    std::string title; ///< In the language itself.
    std::string flagName;
    std::string systemLang; ///< The device language that selects it.
    std::string cultureCode;
    std::string feedbackLink;
};

/// The text of each language's table, by the language's name.
using LangBundle = OrderedMap<std::string, std::string>;

/// The four languages, English first. Their feedback links are left to the configuration.
std::vector<LocalizationData> gameLanguages();

/// The tables as they lie in assets/lang.
LangBundle readLangBundle();

} // namespace spotkick
