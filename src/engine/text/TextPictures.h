#pragma once

#include "core/Color.h"
#include "engine/text/GlyphAtlas.h"

#include <memory>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace spotkick {

/// Texts drawn as one picture each, rather than as a quad for each glyph of each layer. In software every triangle
/// costs time of its own, and a label with an outline and a shadow has six for each letter. The pictures share a few
/// large textures, so that the texts of a view can be drawn in a few calls.
///
/// A text is composed once it has looked the same for two frames running, so one that changes all the time, such as a
/// counter that runs up, is drawn glyph by glyph meanwhile; and so is a text too large for one picture.
class TextPictures {
public:
    explicit TextPictures(SDL_Renderer* renderer) : renderer(renderer) {}

    /// Starts a text whose glyphs are rasterised `pixels` to the em, its colours made grey or not.
    void begin(int pixels, bool grey);
    /// The next glyph from the back, with its pen in ems from a fixed point of the text. A glyph in `ownColours`
    /// takes only the alpha of `ink`; any other is a shape painted in `ink`.
    void add(Glyph glyph, float outline, const GlyphAtlas::Entry& entry, Vec2 pen, Color ink, bool ownColours = false);

    struct Picture {
        const Texture* texture = nullptr;
        /// In ems from the point that the pens are measured from.
        Rect area;
        Rect uv;
    };
    /// The picture of the text begun last, once it has one.
    std::optional<Picture> finish();

    /// Call between frames: forgets the texts that have no picture and were not drawn, those not drawn for a while,
    /// and those not drawn when a release is due; and lets go of each texture that no picture is left in.
    void trim();

private:
    struct Placed {
        const GlyphAtlas::Entry* entry;
        /// In pixels with y up, whole.
        int x;
        int y;
        Color ink;
        bool ownColours;
    };
    /// A texture that pictures are packed into.
    struct Page {
        explicit Page(SDL_Renderer* renderer);

        Texture texture;
        Shelves shelves;
        int pictures = 0;
        uint64_t lastFrame = 0;
    };
    struct Entry {
        Page* page = nullptr;
        Rect area;
        Rect uv;
        uint64_t lastFrame = 0;
        int framesRunning = 0;
        bool tooLarge = false;
    };

    /// False when the text would make too large a picture.
    bool compose(Entry& entry);
    /// A page with room for a picture of that size, emptying the one drawn from longest ago when all are full. None
    /// when every page was drawn from in this frame.
    std::optional<std::pair<Page*, Shelves::Corner>> roomFor(int width, int height);
    void forget(const Entry& entry);

    SDL_Renderer* renderer;
    int pixels = 0;
    bool grey = false;
    bool tooManyGlyphs = false;
    std::string key;
    std::vector<Placed> placed;
    std::vector<float> canvas;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<Page>> pages;
    uint64_t frame = 1;
    int composedThisFrame = 0;
    TextureRelease release;
};

} // namespace spotkick
