#pragma once

#include "core/Rect.h"
#include "engine/draw/Picture.h"

#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace spotkick {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// The part that a frame stretches, in fractions of the picture from its lower left.
Rect middleOf(const Picture& picture);

/// How the caches of textures hear that a view which filled the screen has gone for good, as a match has when it ends.
/// Each then keeps only what its next frame draws, so that what the menus hold does not depend on what was played.
class TextureRelease {
public:
    static void ask() { ++asked; }
    /// True once for all the calls of ask() since this was made or last answered.
    bool due() { return std::exchange(answered, asked) != asked; }

private:
    static inline uint64_t asked = 0;
    uint64_t answered = asked;
};

/// Pixels on the graphics card, blended as premultiplied colour.
class Texture {
public:
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap, const Rect& middle = kWholePicture);

    SDL_Texture* handle() const { return texture.get(); }
    void write(int x, int y, const Bitmap& patch);
    /// As `write`, into a part that nothing has been drawn from, which leaves the version as it was.
    void writeUnused(int x, int y, const Bitmap& patch) const;
    /// Different for every texture and after every write that may change what was drawn from it.
    uint64_t version() const { return writes; }

    /// No pixel lets the background through, so it can be drawn without blending, which is much faster.
    const bool opaque;
    /// The same holds for its middle.
    const bool opaqueMiddle;

private:
    static inline uint64_t lastVersion = 0;

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    uint64_t writes = 0;
};

} // namespace spotkick
