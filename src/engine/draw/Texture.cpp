#include "engine/draw/Texture.h"

#include <SDL_render.h>

namespace spotkick {
namespace {

bool isOpaque(const Bitmap& bitmap) {
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4)
        if (bitmap.bytes[alpha] != 255)
            return false;
    return true;
}

} // namespace

Texture::Texture(SDL_Renderer* renderer, const Bitmap& bitmap)
    : opaque(isOpaque(bitmap)),
      texture(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
          SDL_DestroyTexture) {
    SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
    write(0, 0, bitmap);
}

void Texture::write(int x, int y, const Bitmap& patch) const {
    const SDL_Rect area{x, y, patch.width, patch.height};
    SDL_UpdateTexture(handle(), &area, patch.bytes.data(), patch.width * 4);
}

} // namespace spotkick
