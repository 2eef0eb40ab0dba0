#pragma once

#include "engine/draw/Picture.h"

#include <unordered_map>

struct FT_FaceRec_;
struct hb_font_t;

namespace spotkick {

/// `Display` is for headings, buttons and amounts; `Body`, whose digits are all as wide, for sentences and clocks.
/// `Emoji` draws pictures in their own colours, and is the last resort of every face.
enum class Face { Display, Body, BodyBold, Fallback, Emoji };

class Font;

/// One shape of one font.
struct Glyph {
    Font* font = nullptr;
    uint32_t index = 0;

    bool operator==(const Glyph&) const = default;
};

/// A glyph drawn in white, or in its own colours, premultiplied; with its upper-left corner in pixels from the pen,
/// y up.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 corner;
    bool coloured = false;
};

/// A typeface. Its measures are in ems, so text breaks in the same places in a window of any size.
class Font {
public:
    /// The glyph in `face`, or in the next face that has one. A picture character, or one that `next` asks to be
    /// drawn as a picture, comes from the emoji face first.
    static Glyph find(Face face, char32_t character, char32_t next = 0);

    Font(const Font&) = delete;
    ~Font();

    float advance(uint32_t glyph) const;
    /// What to add to the advance of `left` when `right` follows. Pairs are never joined into ligatures.
    float kerning(char32_t left, char32_t right);
    /// The glyph at `pixels` to the em, grown all round by `outline` pixels. A grown colour glyph is its white
    /// silhouette.
    GlyphBitmap rasterize(uint32_t glyph, int pixels, float outline) const;

private:
    explicit Font(const char* file);
    static Font& of(Face face);
    /// A font of pictures in a few fixed sizes, which are scaled to the size asked for.
    GlyphBitmap rasterizeColour(uint32_t glyph, int pixels, float outline) const;

    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<uint64_t, float> kernings;
};

} // namespace spotkick
