#pragma once

#include "engine/draw/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace spotkick {

/// Pixels on the graphics card, blended as premultiplied colour.
class Texture {
public:
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap);

    SDL_Texture* handle() const { return texture.get(); }
    void write(int x, int y, const Bitmap& patch) const;

    /// No pixel lets the background through, so it can be drawn without blending, which is much faster.
    const bool opaque;

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
};

} // namespace spotkick
