#pragma once

#include "engine/draw/Texture.h"

#include <map>
#include <utility>
#include <vector>

namespace spotkick {

/// A version of a picture. `Tiled` holds it two by two, so that any offset of it is one piece.
enum class PictureVariant { Plain, Grey, Tiled };

/// Keeps the pictures that are being drawn on the graphics card, each with smaller levels for drawing it small.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    /// Pictures are kept no larger than a window of this many pixels to a unit shows them, so that one drawn at its own
    /// size reads each texel once. A change forgets every picture.
    void fitWindow(float pixelsPerUnit);
    /// The level that suits `pixelsPerTexel`, counted in the picture's own texels; none for a picture that cannot be
    /// read.
    const Texture* get(const PictureRef& picture, PictureVariant variant, float pixelsPerTexel);

    /// While on, a picture that is not held is only noted, and `get` gives none for it.
    void gatherMissing(bool on) { gathering = on; }
    /// Loads the pictures noted while gathering, decoding them on several threads at once, since decoding takes most
    /// of the time that a view needs to open. False when there were none.
    bool loadGathered();

    /// Call between frames: frees the pictures drawn longest ago once all together take too much memory, and those
    /// that the last frame did not draw when a release is due. What loading and freeing leave over goes back to the
    /// system, so that the memory in use follows what is held.
    void trim();

    /// The bytes of all the levels of all the pictures held.
    size_t bytes() const { return totalBytes; }

private:
    struct Level {
        Texture texture;
        /// Its size to the picture's.
        float scale;
    };
    struct Entry {
        PictureRef picture;
        /// From the largest.
        std::vector<Level> levels;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    /// Safe on any thread.
    static Bitmap decoded(const PictureRef& picture, PictureVariant variant);
    Entry load(const PictureRef& picture, PictureVariant variant, Bitmap bitmap);
    void add(const PictureRef& picture, PictureVariant variant, Bitmap bitmap);
    /// Drawn smaller by the graphics card, which is much faster than a loop.
    Bitmap drawnSmaller(const Bitmap& bitmap, float scale);
    void erase(std::map<std::pair<const Picture*, PictureVariant>, Entry>::iterator entry);

    SDL_Renderer* renderer;
    std::map<std::pair<const Picture*, PictureVariant>, Entry> entries;
    size_t totalBytes = 0;
    uint64_t frame = 0;
    float windowScale = 1;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> scratch;
    std::pair<int, int> scratchSize;
    bool loadedThisFrame = false;
    bool gathering = false;
    std::vector<std::pair<PictureRef, PictureVariant>> gathered;
    /// Pictures were loaded or freed since the heap was last given back.
    bool trimDue = false;
    TextureRelease release;
};

} // namespace spotkick
