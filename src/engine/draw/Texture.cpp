#include "engine/draw/Texture.h"

#include <SDL_render.h>

namespace spotkick {
namespace {

/// Takes in the pixels that touch the part as well, since filtering mixes them in.
bool isOpaque(const Bitmap& bitmap, const Rect& part) {
    const auto span = [](float from, float to, int size) {
        return std::pair(std::max(static_cast<int>(from * size) - 1, 0),
                         std::min(static_cast<int>(to * size) + 1, size));
    };
    const auto [left, right] = span(part.min.x, part.max.x, bitmap.width);
    const auto [top, bottom] = span(1 - part.max.y, 1 - part.min.y, bitmap.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (bitmap.bytes[(y * bitmap.width + x) * 4 + 3] != 255)
                return false;
    return true;
}

/// The graphics card draws it smaller much faster than a loop could.
Bitmap drawnSmaller(SDL_Renderer* renderer, const Bitmap& bitmap, std::pair<int, int> size) {
    const auto [width, height] = size;
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> whole(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    Bitmap small{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!target || !whole)
        return small;
    SDL_UpdateTexture(whole.get(), nullptr, bitmap.bytes.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(whole.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_Texture* shown = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target.get());
    SDL_RenderCopy(renderer, whole.get(), nullptr, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, small.bytes.data(), width * 4);
    SDL_SetRenderTarget(renderer, shown);
    return small;
}

} // namespace

Rect middleOf(const Picture& picture) {
    const Vec2 texel{1 / picture.size.x, 1 / picture.size.y};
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

Texture::Texture(SDL_Renderer* renderer, const Bitmap& bitmap, std::pair<int, int> size, const Rect& middle)
    : Texture(renderer, drawnSmaller(renderer, bitmap, size), middle) {}

void Texture::write(int x, int y, const Bitmap& patch) const {
    const SDL_Rect area{x, y, patch.width, patch.height};
    SDL_UpdateTexture(handle(), &area, patch.bytes.data(), patch.width * 4);
}

} // namespace spotkick
