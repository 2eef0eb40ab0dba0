/*
 * Loads an XML file whole, has pugixml parse it and copies the result into a tree of Element
 * values that no longer needs the parser. The text stays beside the document during the copy,
 * because lines are found by counting newlines up to the offsets that pugixml reports.
 */
#include "engine/layout/Element.h"

#include "core/Files.h"
#include "core/Log.h"

#include <pugixml.hpp>

#include <algorithm>

namespace spotkick {
namespace {

struct SourceFile {
    std::string name;
    std::string text;

    std::string placeOf(ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", name, std::count(text.begin(), end, '\n') + 1);
    }

    // Goes down the tree by recursion. Every attribute gets the place of its element, and text or
    // comments between elements are dropped.
    Element convert(pugi::xml_node node) const {
        const std::string place = placeOf(node.offset_debug());
        Element element{node.name(), Attributes(place)};
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.set({attribute.name(), attribute.value(), place});
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child));
        return element;
    }
};

} // namespace

std::optional<Element> readElements(const std::string& file) {
    auto text = readFile(file);
    if (!text) {
        log::error("{}: cannot be read", file);
        return std::nullopt;
    }
    // Shortens the name for messages: "/home/assets/view/A.xml" becomes "assets/view/A.xml".
    // Without that folder the path stays whole.
    const size_t assets = file.rfind("assets/");
    const SourceFile source{file.substr(assets == file.npos ? 0 : assets), std::move(*text)};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.text.data(), source.text.size()); !result) {
        log::error("{}: {}", source.placeOf(result.offset), result.description());
        return std::nullopt;
    }
    return source.convert(document.document_element());
}

} // namespace spotkick
