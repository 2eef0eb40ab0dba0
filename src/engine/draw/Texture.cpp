/*
 * Uploads bitmaps to SDL textures and finds out, while the pixels are still at hand, whether the
 * whole or the middle is opaque. Each write that may change what was drawn also takes a new
 * version number.
 */
#include "engine/draw/Texture.h"

#include <SDL_render.h>

namespace spotkick {
namespace {

/// Takes in the pixels that touch the part as well, since filtering mixes them in.
bool isOpaque(const Bitmap& bitmap, const Rect& part) {
    // Widens the range by a pixel at both ends, within the bitmap: 0.25 to 0.75 of 100 pixels
    // gives 24 up to 76.
    const auto span = [](float from, float to, int size) {
        return std::pair(std::max(static_cast<int>(from * size) - 1, 0),
                         std::min(static_cast<int>(to * size) + 1, size));
    };
    const auto [left, right] = span(part.min.x, part.max.x, bitmap.width);
    // The part is measured from the bottom and the rows from the top, so its upper edge gives the
    // first row.
    const auto [top, bottom] = span(1 - part.max.y, 1 - part.min.y, bitmap.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (bitmap.bytes[(y * bitmap.width + x) * 4 + 3] != 255)
                return false;
    return true;
}

} // namespace

Rect middleOf(const Picture& picture) {
    const Vec2 texel{1 / picture.size.x, 1 / picture.size.y};
    // A border of 10 on a side of 100 leaves 0.1 to 0.9; no border leaves the whole picture.
    return {picture.slice.lowerLeft() * texel, Vec2{1, 1} - picture.slice.upperRight() * texel};
}

Texture::Texture(SDL_Renderer* renderer, const Bitmap& bitmap, const Rect& middle)
    : opaque(isOpaque(bitmap, kWholePicture)),
      opaqueMiddle(opaque || isOpaque(bitmap, middle)),
      texture(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
          SDL_DestroyTexture) {
    SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
    write(0, 0, bitmap);
}

void Texture::write(int x, int y, const Bitmap& patch) {
    // The counter is shared by all textures, so a new texture cannot repeat the version of one
    // that is gone.
    writes = ++lastVersion;
    writeUnused(x, y, patch);
}

void Texture::writeUnused(int x, int y, const Bitmap& patch) const {
    const SDL_Rect area{x, y, patch.width, patch.height};
    SDL_UpdateTexture(handle(), &area, patch.bytes.data(), patch.width * 4);
}

} // namespace spotkick
