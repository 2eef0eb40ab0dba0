#pragma once

#include "engine/layout/Attributes.h"

namespace spotkick {

/// One element of a layout file, or of a layout whose styles and pieces have been filled in.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
};

/// Reads an XML file. What cannot be read is logged with its line and gives none.
std::optional<Element> readElements(const std::string& file);

} // namespace spotkick
