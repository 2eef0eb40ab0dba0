#include "Drawings.h"

#include "ArtError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace spotkick::bake {
namespace {

std::string markup(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

std::string Drawings::whole(const std::filesystem::path& file) {
    return markup(root(file));
}

std::optional<std::string> Drawings::part(const std::filesystem::path& file, const std::string& id) {
    if (!std::filesystem::is_regular_file(file))
        return std::nullopt;

    if (id.empty()) {
        std::string contents;
        for (pugi::xml_node child : root(file))
            contents += markup(child);
        return contents;
    }
    const pugi::xml_node found =
        root(file).find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    return found ? std::optional(markup(found)) : std::nullopt;
}

pugi::xml_node Drawings::root(const std::filesystem::path& file) {
    const std::filesystem::path key = file.lexically_normal();
    if (const auto known = documents.find(key); known != documents.end())
        return known->second.document_element();

    std::ifstream in(file);
    if (!in)
        throw ArtError(file, "cannot be read");
    const std::string text(std::istreambuf_iterator<char>(in), {});

    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto before = std::string_view(text).substr(0, static_cast<size_t>(result.offset));
        throw ArtError(file.string() + ":" + std::to_string(std::ranges::count(before, '\n') + 1),
                       result.description());
    }
    return documents.emplace(key, std::move(document)).first->second.document_element();
}

} // namespace spotkick::bake
