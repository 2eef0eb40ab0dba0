#pragma once

#include "engine/layout/Attributes.h"

#include <cstdint>

namespace spotkick {

/// Rows of RGBA bytes from the top, with the colour already multiplied by the opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

/// A baked or downloaded picture. A baked one is read from disk only when it is first drawn.
struct Picture {
    /// The resource path, such as "avatar/12/HEAD"; empty for a downloaded one.
    std::string path;
    Vec2 size;
    /// The border that keeps its size when the picture is stretched; all zero for none.
    Margins slice;
    /// The bytes of a downloaded picture's file.
    std::string encoded;

    bool sliced() const { return slice.total() != Vec2{}; }
    /// Empty when the file cannot be read.
    Bitmap decode() const;
};

using PictureRef = std::shared_ptr<const Picture>;

/// None when there is no such picture.
PictureRef findPicture(std::string_view path);

/// As findPicture, for a picture that has to be there: a miss is logged as an error.
PictureRef picture(std::string_view path);

/// Every baked picture whose path begins so, in the order of their paths.
std::vector<PictureRef> picturesUnder(std::string_view prefix);

/// A picture from the bytes of a PNG or JPEG file; none when they are neither.
PictureRef pictureFromBytes(std::string encoded);

} // namespace spotkick
