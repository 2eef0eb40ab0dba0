#pragma once

#include "core/Rect.h"
#include "engine/draw/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace spotkick {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// The part that a frame stretches, in fractions of the picture from its lower left.
Rect middleOf(const Picture& picture);

/// Pixels on the graphics card, blended as premultiplied colour.
class Texture {
public:
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap, const Rect& middle = kWholePicture);
    /// The bitmap drawn smaller, to `size` in pixels, by the graphics card.
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap, std::pair<int, int> size, const Rect& middle);

    SDL_Texture* handle() const { return texture.get(); }
    void write(int x, int y, const Bitmap& patch) const;

    /// No pixel lets the background through, so it can be drawn without blending, which is much faster.
    const bool opaque;
    /// The same holds for its middle.
    const bool opaqueMiddle;

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
};

} // namespace spotkick
