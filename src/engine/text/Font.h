#pragma once

#include "engine/draw/Picture.h"

#include <unordered_map>

struct FT_FaceRec_;
struct hb_font_t;

namespace spotkick {

/// `Display` is for headings, buttons and amounts; `Body`, whose digits are all as wide, for sentences and clocks.
enum class Face { Display, Body, BodyBold, Fallback };

class Font;

/// One shape of one font.
struct Glyph {
    Font* font = nullptr;
    uint32_t index = 0;

    bool operator==(const Glyph&) const = default;
};

/// A glyph drawn in white, with its upper-left corner in pixels from the pen, y up.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 corner;
};

/// A typeface. Its measures are in ems, so text breaks in the same places in a window of any size.
class Font {
public:
    /// The glyph in `face`, or in the next face that has one.
    static Glyph find(Face face, char32_t character);

    Font(const Font&) = delete;
    ~Font();

    float advance(uint32_t glyph) const;
    /// What to add to the advance of `left` when `right` follows. Pairs are never joined into ligatures.
    float kerning(char32_t left, char32_t right);
    /// The glyph at `pixels` to the em, grown all round by `outline` pixels.
    GlyphBitmap rasterize(uint32_t glyph, int pixels, float outline) const;

private:
    explicit Font(const char* file);
    static Font& of(Face face);

    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<uint64_t, float> kernings;
};

} // namespace spotkick
