#include "engine/text/Font.h"

#include "core/Log.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace spotkick {
namespace {

/// FreeType and our shaper count in 64ths of a pixel and 4096ths of an em.
constexpr float kPixel = 64;
constexpr int kEm = 4096;

FT_Library library() {
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> shared = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return decltype(shared)(made, FT_Done_FreeType);
    }();
    return shared.get();
}

void grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library(), &stroker);
    FT_Stroker_Set(stroker, std::lround(pixels * kPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap toWhite(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& cover = drawn.bitmap;
    GlyphBitmap white{{static_cast<int>(cover.width), static_cast<int>(cover.rows)},
                      {static_cast<float>(drawn.left), static_cast<float>(drawn.top)}};
    for (unsigned y = 0; y < cover.rows; ++y)
        for (unsigned x = 0; x < cover.width; ++x)
            white.bitmap.bytes.insert(white.bitmap.bytes.end(), 4, cover.buffer[y * cover.pitch + x]);
    return white;
}

} // namespace

Font::Font(const char* file) {
    if (FT_New_Face(library(), file, 0, &face) != 0)
        log::error("font {} cannot be read", file);
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* tables = hb_face_create(blob, 0);
    shaper = hb_font_create(tables);
    hb_font_set_scale(shaper, kEm, kEm);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

Font& Font::of(Face face) {
    static Font fonts[] = {Font("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
                           Font("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
                           Font("/usr/share/fonts/truetype/lato/Lato-Black.ttf"),
                           Font("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")};
    return fonts[static_cast<int>(face)];
}

Glyph Font::find(Face face, char32_t character) {
    for (const Face candidate : {face, Face::BodyBold, Face::Fallback})
        if (hb_codepoint_t index = 0; hb_font_get_nominal_glyph(of(candidate).shaper, character, &index))
            return {&of(candidate), index};
    return {&of(Face::Fallback), 0};
}

float Font::advance(uint32_t glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(shaper, glyph)) / kEm;
}

float Font::kerning(char32_t left, char32_t right) {
    const auto [known, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right, 0.0f);
    if (!isNew)
        return known->second;

    const uint32_t pair[] = {left, right};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, &noLigatures, 1);
    if (hb_buffer_get_length(buffer) == 2)
        known->second = static_cast<float>(hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance) / kEm -
                        advance(hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
    hb_buffer_destroy(buffer);
    return known->second;
}

GlyphBitmap Font::rasterize(uint32_t glyph, int pixels, float outline) const {
    FT_Glyph shape = nullptr;
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixels) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (outline > 0)
        grow(shape, outline);
    GlyphBitmap drawn;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0)
        drawn = toWhite(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return drawn;
}

} // namespace spotkick
