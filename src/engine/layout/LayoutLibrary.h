#pragma once

#include "engine/layout/Element.h"

#include <map>

namespace spotkick {

/// Reads layout files once and fills in their styles and pieces; docs/layouts.md describes the language.
class LayoutLibrary {
public:
    /// Pieces are found in view/piece/ and styles in view/style/ below `folder`.
    explicit LayoutLibrary(std::string folder);

    /// The layout at a resource path. Its tags are component names or "Node"; a broken file gives an empty node.
    std::shared_ptr<const Element> get(const std::string& path);

private:
    Element expand(Element element, std::vector<std::string> openPieces);
    Element usePiece(const Element& piece, Element use, std::vector<std::string> openPieces);
    void applyStyles(Attributes& attributes) const;
    const Element* findPiece(const std::string& tag);

    std::string folder;
    std::map<std::string, std::string> pieceFiles;
    std::map<std::string, std::optional<Element>> pieces;
    std::map<std::string, Attributes> styles;
    std::map<std::string, std::shared_ptr<const Element>> layouts;
};

} // namespace spotkick
