#pragma once

#include <optional>

namespace spotkick {

/// Places rectangles on a page in rows, each row as high as the highest in it, for pictures packed into one texture.
class Shelves {
public:
    Shelves(int width, int height) : width(width), height(height) {}

    /// In pixels from the top left of the page.
    struct Corner {
        int x = 0;
        int y = 0;
    };
    /// The upper left corner of room for a rectangle of that size; none when the page has no more.
    std::optional<Corner> place(int rectWidth, int rectHeight);

private:
    int width;
    int height;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

} // namespace spotkick
