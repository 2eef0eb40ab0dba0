#include "core/Markup.h"

#include "core/Utf8.h"

#include <algorithm>

namespace spotkick {
namespace {

/// An invisible character that follows a "<" which opens no tag. It survives changes of case and translation.
constexpr char32_t kWordJoiner = 0x2060;
constexpr std::string_view kEscapedBracket = "<\u2060";
constexpr size_t kLongestTag = std::string_view("<color=\"#RRGGBBAA\">").size();

/// The tags that are open at some point of a text.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// False when `tag`, given without its brackets, is not one of ours.
    bool apply(std::string tag) {
        std::erase(tag, '"');
        std::ranges::transform(tag, tag.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        if (tag == "b" || tag == "/b") {
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        const auto color = tag.starts_with("color=") ? Color::parse(tag.substr(tag.find('=') + 1)) : std::nullopt;
        if (color)
            colors.push_back(*color);
        return color.has_value();
    }
};

} // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view markup) {
    const std::u32string decoded = decodeUtf8(markup);
    const std::u32string_view text = decoded;
    std::vector<StyledCharacter> characters;
    OpenTags open;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.substr(i, kLongestTag).find('>') : text.npos;
        if (close != text.npos && open.apply(encodeUtf8(text.substr(i + 1, close - 1))))
            i += close;
        else if (text[i] != kWordJoiner)
            characters.push_back(
                {text[i], open.bold > 0, open.colors.empty() ? std::nullopt : std::optional(open.colors.back())});
    }
    return characters;
}

std::string escapeMarkup(std::string_view typed) {
    std::string markup;
    for (const char byte : typed)
        markup += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
    return markup;
}

std::string plainText(std::string_view markup) {
    std::u32string codes;
    for (const StyledCharacter& character : parseMarkup(markup))
        codes += character.code;
    return encodeUtf8(codes);
}

} // namespace spotkick
