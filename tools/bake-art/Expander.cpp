#include "Expander.h"

#include "ArtError.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace spotkick::bake {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kDefaultBlendPercent = 25;

/// Shadows lean towards a deep violet, never to black, so that all art shares one light.
constexpr unsigned kShadow = 0x2A1060;
constexpr unsigned kLight = 0xFFFFFF;

/// Markup is printed with `>` escaped, which would hide the include tags in it.
constexpr std::string_view kEscapedInclude = "&gt;";

/// Where the `}}` that closes the tag at `open` starts.
size_t closingOf(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t at = open; at + 1 < text.size(); ++at) {
        const std::string_view pair = text.substr(at, 2);
        if (pair == "}}" && --depth == 0)
            return at;
        depth += pair == "{{";
        at += pair == "{{" || pair == "}}";
    }
    return std::string_view::npos;
}

std::string blend(const std::string& colour, const std::string& filter, const std::filesystem::path& file) {
    std::string direction;
    int percent = 0;
    if (!(std::istringstream(filter) >> direction >> percent))
        percent = kDefaultBlendPercent;
    if (direction != "dark" && direction != "light")
        throw ArtError(file, "unknown filter \"" + filter + "\"");

    unsigned rgb = 0;
    if (colour.size() != 7 || std::sscanf(colour.c_str(), "#%6x", &rgb) != 1)
        throw ArtError(file, "\"" + colour + "\" is not a #RRGGBB colour");

    const unsigned target = direction == "dark" ? kShadow : kLight;
    std::ostringstream out;
    out << '#' << std::hex << std::setfill('0');
    for (const int shift : {16, 8, 0}) {
        const int from = static_cast<int>(rgb >> shift & 0xFF);
        const int to = static_cast<int>(target >> shift & 0xFF);
        out << std::setw(2) << from + (to - from) * percent / 100;
    }
    return out.str();
}

/// Cuts `text` at the first `separator` and returns what followed it.
std::optional<std::string> splitOff(std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    std::string tail = text.substr(at + 1);
    text.erase(at);
    return tail;
}

} // namespace

std::string Expander::expandFile(const std::filesystem::path& file, const Values& values) {
    return expandText(drawings.whole(file), file, values);
}

std::string Expander::expandText(std::string_view text, const std::filesystem::path& file, const Values& values) {
    return expand(text, {file, values, 0});
}

std::filesystem::path Expander::resolve(const std::string& path, const std::filesystem::path& file) const {
    return path.starts_with('/') ? artRoot / path.substr(1) : file.parent_path() / path;
}

std::string Expander::expand(std::string_view text, const Scope& scope) {
    if (scope.depth > kMaxDepth)
        throw ArtError(scope.file, "a drawing or a value includes itself");

    std::string result;
    for (size_t open; (open = text.find("{{")) != std::string_view::npos;) {
        const size_t close = closingOf(text, open);
        if (close == std::string_view::npos)
            throw ArtError(scope.file, "\"" + std::string(text.substr(open, 24)) + "\" is never closed");

        std::string tag = expand(text.substr(open + 2, close - open - 2), scope);
        if (tag.starts_with(kEscapedInclude))
            tag.replace(0, kEscapedInclude.size(), ">");
        result += text.substr(0, open);
        result += tag.starts_with('>') ? include(tag.substr(1), scope) : value(tag, scope);
        text.remove_prefix(close + 2);
    }
    return result += text;
}

std::string Expander::value(const std::string& tag, const Scope& scope) {
    std::string name = tag;
    const auto fallback = splitOff(name, '|');
    const auto filter = splitOff(name, ':');

    const auto known = scope.values.find(name);
    if (known == scope.values.end() && !fallback && !name.starts_with('#'))
        throw ArtError(scope.file, "no value for {{" + name + "}}");

    const std::string text = known == scope.values.end()
                                 ? fallback.value_or(name)
                                 : expand(known->second, {scope.file, scope.values, scope.depth + 1});
    return filter ? blend(text, *filter, scope.file) : text;
}

std::string Expander::include(const std::string& tag, const Scope& scope) {
    const bool optional = tag.starts_with('?');
    std::istringstream words(tag.substr(optional ? 1 : 0));
    std::string target;
    words >> target;

    Values values = scope.values;
    for (std::string name, text; std::getline(words >> std::ws, name, '=') && words >> std::quoted(text);)
        values[name] = text;

    std::string path = target;
    const std::string id = splitOff(path, '#').value_or("");
    const std::filesystem::path file = path.empty() ? scope.file : resolve(path, scope.file);
    const auto markup = drawings.part(file, id);
    if (!markup && !optional)
        throw ArtError(scope.file, "cannot include \"" + target + "\"");
    return expand(markup.value_or(""), {file, values, scope.depth + 1});
}

} // namespace spotkick::bake
