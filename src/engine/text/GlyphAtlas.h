#pragma once

#include "core/Rect.h"
#include "engine/draw/Shelves.h"
#include "engine/draw/Texture.h"
#include "engine/text/Font.h"

#include <deque>
#include <map>

namespace spotkick {

/// The glyphs drawn so far, packed into shared textures. Each is rasterised once for each size and outline.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a blank.
        const Texture* page = nullptr;
        /// In ems from the pen.
        Rect area;
        Rect uv;
        /// How much of each pixel the glyph covers, row by row from the top, for composing a text of its own.
        std::vector<uint8_t> cover;
        /// For a glyph in colours of its own, which no ink tints: premultiplied RGBA in the same order as `cover`.
        std::vector<uint8_t> colours;
        int width = 0;
        int height = 0;
        /// The upper left of `cover` from the pen, in pixels with y up.
        Vec2 corner;
    };

    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer(renderer) {}

    /// Sizes come in steps, so a text that grows or shrinks needs only a few. `outline` is in ems.
    static int sizeFor(float pixelsPerEm);
    const Entry& get(Glyph glyph, int pixels, float outline);

    /// Call between frames: starts afresh when the pages have grown too many, or when a release is due.
    void trim();
    /// How many glyphs have been rasterised in all.
    int rasterized() const { return rasterCount; }

private:
    Entry pack(const GlyphBitmap& drawn, int pixels);

    SDL_Renderer* renderer;
    std::deque<Texture> pages;
    std::map<std::tuple<const Font*, uint32_t, int, int>, Entry> entries;
    Shelves shelves{0, 0};
    int rasterCount = 0;
    TextureRelease release;
};

} // namespace spotkick
