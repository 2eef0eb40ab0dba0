/*
 * Finds, measures and draws glyphs, with HarfBuzz for character lookup and advances and FreeType
 * for the pixels. `find` picks a font from one shared set and returns a pointer into it, and the
 * caller then asks that font for advances, kerning and bitmaps by glyph index. Measures come out
 * in ems and bitmaps in pixels. Outline fonts are stroked and rendered at the size asked for,
 * while colour fonts of fixed sizes are resampled here. Both paths give four bytes a pixel, and an
 * empty bitmap on failure.
 */
#include "engine/text/Font.h"

#include "core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace spotkick {
namespace {

/// FreeType and our shaper count in 64ths of a pixel and 4096ths of an em.
constexpr float kPixel = 64;
constexpr int kEm = 4096;

FT_Library library() {
    // Built on the first call. `Font`'s constructor calls this, so the library is complete before
    // the static fonts in `Font::of` are, and is therefore destroyed after them; `FT_Done_Face`
    // needs it alive.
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
    // The radius is in 64ths of a pixel, so an outline of 2 pixels is passed as 128.
    FT_Stroker_Set(stroker, std::lround(pixels * kPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Only the outer border is kept, and it is filled when rendered, so the result is the whole
    // glyph made fatter and not a hollow ring. On success the old shape is freed and `shape`
    // points to the new one.
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap toWhite(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& cover = drawn.bitmap;
    GlyphBitmap white{{static_cast<int>(cover.width), static_cast<int>(cover.rows)},
                      {static_cast<float>(drawn.left), static_cast<float>(drawn.top)}};
    // Coverage goes into all four channels, which is white premultiplied by its alpha: a half
    // covered pixel becomes 128, 128, 128, 128. Rows are stepped by `pitch`, as FreeType may pad
    // them beyond `width`.
    for (unsigned y = 0; y < cover.rows; ++y)
        for (unsigned x = 0; x < cover.width; ++x)
            white.bitmap.bytes.insert(white.bitmap.bytes.end(), 4, cover.buffer[y * cover.pitch + x]);
    return white;
}

/// The pictographic planes hold pictures, drawn as such by default. Other characters that have pictures, such as the
/// sun or the heart, are letters unless a variation selector follows and asks for the picture.
bool isPicture(char32_t character) {
    return character >= 0x1F000 && character <= 0x1FAFF;
}

constexpr char32_t kAsPicture = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;

bool isSelector(char32_t character) {
    return character >= 0xFE00 && character <= kAsPicture;
}

/// Each pixel at the larger value found within `reach` pixels across and down of it, one direction at a time.
std::vector<uint8_t> grown(const std::vector<uint8_t>& cover, int width, int height, int reach) {
    std::vector<uint8_t> across(cover.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t most = 0;
            for (int from = std::max(0, x - reach); from <= std::min(width - 1, x + reach); ++from)
                most = std::max(most, cover[y * width + from]);
            across[y * width + x] = most;
        }
    // Taking the maximum down the columns of the first pass, not of `cover`, carries values
    // diagonally too, so a single pixel grows into a square. With a reach of 2 each pixel reads 5
    // + 5 values instead of 25.
    std::vector<uint8_t> down(cover.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t most = 0;
            for (int from = std::max(0, y - reach); from <= std::min(height - 1, y + reach); ++from)
                most = std::max(most, across[from * width + x]);
            down[y * width + x] = most;
        }
    return down;
}

} // namespace

Font::Font(const char* file) {
    // On failure `face` stays null, which `rasterize` answers with an empty bitmap. HarfBuzz gives
    // an empty font for such a file, so `find` gets no glyph from it and goes on to the next.
    if (FT_New_Face(library(), file, 0, &face) != 0)
        log::error("font {} cannot be read", file);
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* tables = hb_face_create(blob, 0);
    shaper = hb_font_create(tables);
    // Positions then come in 4096ths of an em, whatever units the file uses, which is why measures
    // are divided by `kEm`.
    hb_font_set_scale(shaper, kEm, kEm);
    // These drop only this function's references; `shaper` keeps the face alive, and the face its
    // blob.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

Font& Font::of(Face face) {
    // The order must match `Face`, whose value is the index. The fonts are built in place on first
    // use and never move, so the pointers held in each `Glyph` stay valid.
    static Font fonts[] = {Font("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
                           Font("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
                           Font("/usr/share/fonts/truetype/lato/Lato-Black.ttf"),
                           Font("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
                           Font("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")};
    return fonts[static_cast<int>(face)];
}

Glyph Font::find(Face face, char32_t character, char32_t next) {
    // A selector or a joiner is drawn as nothing, with no advance, rather than as the missing glyph.
    const bool blank = isSelector(character) || character == kJoiner;
    // A heart followed by U+FE0F is looked up here first, though it lies outside the picture
    // range. Selectors and joiners all take the emoji font's joiner glyph. If that font lacks the
    // character, the ordinary search below runs.
    if (hb_codepoint_t index = 0;
        (blank || isPicture(character) || next == kAsPicture) &&
        hb_font_get_nominal_glyph(of(Face::Emoji).shaper, blank ? kJoiner : character, &index))
        return {&of(Face::Emoji), index};
    for (const Face candidate : {face, Face::BodyBold, Face::Fallback, Face::Emoji})
        if (hb_codepoint_t index = 0; hb_font_get_nominal_glyph(of(candidate).shaper, character, &index))
            return {&of(candidate), index};
    // Glyph 0 is a font's missing glyph, so callers always get a font to measure and draw with.
    return {&of(Face::Fallback), 0};
}

float Font::advance(uint32_t glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(shaper, glyph)) / kEm;
}

float Font::kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits and the right one the lower, so "AV" and "VA"
    // have entries of their own. The entry starts at 0, which also stays as the answer when
    // shaping gives no usable pair.
    const auto [known, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right, 0.0f);
    if (!isNew)
        return known->second;

    const uint32_t pair[] = {left, right};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    // Set before the guess, which fills in only what is still unset. Left to right puts the left
    // character's glyph first, where its position is read below.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, &noLigatures, 1);
    // The pair's kerning is what the first glyph advances here less what it advances alone: 2300
    // against 2400 gives -100 / 4096, about -0.024 em. After shaping, `codepoint` holds a glyph
    // index, as `advance` expects.
    if (hb_buffer_get_length(buffer) == 2)
        known->second = static_cast<float>(hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance) / kEm -
                        advance(hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
    hb_buffer_destroy(buffer);
    return known->second;
}

GlyphBitmap Font::rasterize(uint32_t glyph, int pixels, float outline) const {
    if (face && FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face))
        return rasterizeColour(glyph, pixels, outline);
    FT_Glyph shape = nullptr;
    // The checks run in order and stop at the first failure, so a null face is never passed to
    // FreeType. Hinting is off because it would bend shapes to the pixel grid, while the advances
    // are plain fractions of an em.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixels) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (outline > 0)
        grow(shape, outline);
    GlyphBitmap drawn;
    // On success `shape` is replaced by the bitmap glyph and the outline is freed; on failure it
    // is still the outline. Either way the one `FT_Done_Glyph` below frees what is left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0)
        drawn = toWhite(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return drawn;
}

GlyphBitmap Font::rasterizeColour(uint32_t glyph, int pixels, float outline) const {
    // The smallest size that is not smaller than the one asked for, or else the largest, is scaled to it.
    int strike = 0;
    const auto ppem = [this](int size) { return static_cast<float>(face->available_sizes[size].y_ppem) / kPixel; };
    for (int size = 1; size < face->num_fixed_sizes; ++size) {
        const bool fits = ppem(size) >= static_cast<float>(pixels);
        // With strikes of 32, 64 and 128, asking for 48 moves from 32 to 64, the first that fits,
        // and 128 is passed over as larger than needed. Asking for 200 fits none, so the largest,
        // 128, wins.
        if (fits ? ppem(strike) < static_cast<float>(pixels) || ppem(size) < ppem(strike) : ppem(size) > ppem(strike))
            strike = size;
    }
    if (face->num_fixed_sizes == 0 || FT_Select_Size(face, strike) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    const float scale = static_cast<float>(pixels) / ppem(strike);
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn.rows) * scale)));
    const int reach = static_cast<int>(std::ceil(outline));
    // The margin of `reach` on every side gives the silhouette room to grow, and the corner moves
    // left and up by as much, so the picture itself stays in place relative to the pen.
    GlyphBitmap scaled{{width + 2 * reach, height + 2 * reach},
                       {static_cast<float>(face->glyph->bitmap_left) * scale - static_cast<float>(reach),
                        static_cast<float>(face->glyph->bitmap_top) * scale + static_cast<float>(reach)},
                       reach == 0};
    std::vector<uint8_t> colours(static_cast<size_t>(scaled.bitmap.width) * scaled.bitmap.height * 4);

    // Each pixel is the average of a grid of points over what it covers of the strike, each point blended from the
    // four pixels nearest to it, so that a picture neither flickers when shrunk nor turns blocky when grown.
    const int samples = std::clamp(static_cast<int>(std::ceil(1 / scale)), 1, 8);
    const auto sampleAt = [&drawn](float across, float down, std::array<float, 4>& sum) {
        // Pixel centres lie at halves: 2.5 becomes 2 and reads column 2 alone, while 3.0 becomes
        // 2.5 and mixes columns 2 and 3 equally. The clamp repeats the edge pixels instead of
        // reading outside the strike.
        const float x = std::clamp(across - 0.5f, 0.0f, static_cast<float>(drawn.width - 1));
        const float y = std::clamp(down - 0.5f, 0.0f, static_cast<float>(drawn.rows - 1));
        const auto left = static_cast<unsigned>(x);
        const auto top = static_cast<unsigned>(y);
        const unsigned right = std::min(left + 1, drawn.width - 1);
        const unsigned bottom = std::min(top + 1, drawn.rows - 1);
        const float fx = x - static_cast<float>(left);
        const float fy = y - static_cast<float>(top);
        const auto pixel = [&drawn](unsigned column, unsigned row) {
            return drawn.buffer + row * drawn.pitch + column * 4;
        };
        const struct {
            const uint8_t* bgra;
            float weight;
        } corners[] = {{pixel(left, top), (1 - fx) * (1 - fy)},
                       {pixel(right, top), fx * (1 - fy)},
                       {pixel(left, bottom), (1 - fx) * fy},
                       {pixel(right, bottom), fx * fy}};
        // FreeType stores blue first, so 2 - channel swaps red and blue, and alpha stays last. The
        // colours are already premultiplied, so they can be averaged directly.
        for (const auto& [bgra, weight] : corners)
            for (const int channel : {0, 1, 2, 3})
                sum[channel] += weight * bgra[channel == 3 ? 3 : 2 - channel];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Maps a point of an output pixel back to the strike. At a scale of 0.5 with 2
                    // samples, pixel 3 reads (3 + 0.25) / 0.5 = 6.5 and (3 + 0.75) / 0.5 = 7.5,
                    // the centres of strike pixels 6 and 7.
                    const auto point = [samples, scale](int at, int sample) {
                        return (static_cast<float>(at) +
                                (static_cast<float>(sample) + 0.5f) / static_cast<float>(samples)) /
                               scale;
                    };
                    sampleAt(point(x, sx), point(y, sy), sum);
                }
            uint8_t* out = &colours[((static_cast<size_t>(y + reach)) * scaled.bitmap.width + x + reach) * 4];
            for (const int channel : {0, 1, 2, 3})
                out[channel] = static_cast<uint8_t>(
                    std::lround(std::clamp(sum[channel] / static_cast<float>(samples * samples), 0.0f, 255.0f)));
        }
    if (reach == 0) {
        scaled.bitmap.bytes = std::move(colours);
        return scaled;
    }
    // With an outline only the alpha matters: it is spread by `reach` and written to all four
    // channels, the same premultiplied white that `toWhite` makes.
    std::vector<uint8_t> cover(colours.size() / 4);
    for (size_t at = 0; at < cover.size(); ++at)
        cover[at] = colours[at * 4 + 3];
    for (const uint8_t amount : grown(cover, scaled.bitmap.width, scaled.bitmap.height, reach))
        scaled.bitmap.bytes.insert(scaled.bitmap.bytes.end(), 4, amount);
    return scaled;
}

} // namespace spotkick
