#pragma once

#include "Picture.h"

#include <vector>

namespace spotkick::bake {

/// Every picture that the art folder describes: its plain SVG files and the outputs of its family tables.
std::vector<Picture> collectPictures(const std::filesystem::path& artRoot);

} // namespace spotkick::bake
