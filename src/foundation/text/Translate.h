#pragma once

#include "foundation/text/Casing.h"

#include <array>
#include <concepts>
#include <span>

namespace spotkick {

/// The current language's text for a key; the key itself when there is none.
std::string TranslateWith(std::string_view key, std::span<const std::string> args);

/// `Translate("LEVEL_N", 3)`: the arguments, texts or whole numbers, fill "{0}", "{1}" and so on.
/// The result is rich text, so pass what a player typed through `escapeMarkup`.
template <class... Args>
std::string Translate(std::string_view key, const Args&... args) {
    [[maybe_unused]] const auto asText = []<class Arg>(const Arg& arg) {
        if constexpr (std::integral<Arg>)
            return std::to_string(arg);
        else
            return std::string(arg);
    };
    return TranslateWith(key, std::array<std::string, sizeof...(Args)>{asText(args)...});
}

/// The translation in capitals.
template <class... Args>
std::string TranslateUpper(std::string_view key, const Args&... args) {
    return ToUpper(Translate(key, args...));
}

/// For a text that may be a key or may be ready to show, such as a catalogue title.
std::string TranslateIfKey(std::string_view keyOrText);

} // namespace spotkick
