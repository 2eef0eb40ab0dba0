/*
 * Keeps each rasterised glyph in a map and its pixels in large texture pages. Callers round their
 * size with `sizeFor` and then call `get`, which draws and packs a glyph only when its font,
 * index, size and outline are new. Entries point into the pages, so `trim` drops both together,
 * and what `get` returned must not be used after it.
 */
#include "engine/text/GlyphAtlas.h"

#include <malloc.h>

namespace spotkick {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 4;
/// Empty pixels round each glyph, so that smoothing does not pick up its neighbours.
constexpr int kGutter = 2;
constexpr float kOutlineStepsPerPixel = 2;

} // namespace

int GlyphAtlas::sizeFor(float pixelsPerEm) {
    constexpr float kStepsPerDoubling = 4;
    // Four steps to a doubling, rounded up: 50 gives a log of 5.64, step 23, and 2^5.75, about 54
    // pixels.
    const float step = std::ceil(std::log2(std::clamp(pixelsPerEm, 12.0f, 256.0f)) * kStepsPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / kStepsPerDoubling)));
}

const GlyphAtlas::Entry& GlyphAtlas::get(Glyph glyph, int pixels, float outline) {
    // Outlines are counted in half pixels, rounded up, so that near-equal ones share an entry: 0.1
    // em at 54 pixels is 10.8, so 11 steps or 5.5 pixels.
    const int outlineSteps =
        static_cast<int>(std::ceil(std::clamp(outline, 0.0f, 0.5f) * pixels * kOutlineStepsPerPixel));
    const auto [slot, isNew] = entries.try_emplace({glyph.font, glyph.index, pixels, outlineSteps});
    if (isNew) {
        ++rasterCount;
        slot->second = pack(glyph.font->rasterize(glyph.index, pixels, outlineSteps / kOutlineStepsPerPixel), pixels);
    }
    return slot->second;
}

GlyphAtlas::Entry GlyphAtlas::pack(const GlyphBitmap& drawn, int pixels) {
    const int width = drawn.bitmap.width + 2 * kGutter;
    const int height = drawn.bitmap.height + 2 * kGutter;
    // An entry without a page is stored as well, so a blank, failed or oversized glyph is not
    // rasterised again on each call.
    if (drawn.bitmap.bytes.empty() || width > kPageSide || height > kPageSide)
        return {};
    std::optional<Shelves::Corner> spot = pages.empty() ? std::nullopt : shelves.place(width, height);
    // Only the newest page has shelves to fill; once a glyph does not fit, the earlier pages take
    // no more. The deque leaves existing pages where they are, so `Entry::page` stays valid.
    if (!spot) {
        pages.emplace_back(renderer, Bitmap{kPageSide, kPageSide, std::vector<uint8_t>(kPageSide * kPageSide * 4)});
        shelves = Shelves(kPageSide, kPageSide);
        spot = shelves.place(width, height);
    }
    pages.back().writeUnused(spot->x + kGutter, spot->y + kGutter, drawn.bitmap);

    const Vec2 size{static_cast<float>(drawn.bitmap.width), static_cast<float>(drawn.bitmap.height)};
    // Shelves count y down from the top of the page, while `uv` runs up, hence the subtraction.
    const Vec2 corner{static_cast<float>(spot->x + kGutter), static_cast<float>(kPageSide - spot->y - kGutter)};
    const auto hanging = [&size](Vec2 upperLeft, float unit) {
        // Both rectangles grow by one pixel into the gutter of two, so edges fade into empty
        // pixels.
        const Rect area = Rect{upperLeft - Vec2{0, size.y}, upperLeft + Vec2{size.x, 0}}.grown(1);
        return Rect{area.min / unit, area.max / unit};
    };
    Entry entry{&pages.back(), hanging(drawn.corner, static_cast<float>(pixels)), hanging(corner, kPageSide)};
    entry.width = drawn.bitmap.width;
    entry.height = drawn.bitmap.height;
    entry.corner = drawn.corner;
    entry.cover.reserve(drawn.bitmap.bytes.size() / 4);
    for (size_t alpha = 3; alpha < drawn.bitmap.bytes.size(); alpha += 4)
        entry.cover.push_back(drawn.bitmap.bytes[alpha]);
    if (drawn.coloured)
        entry.colours = drawn.bitmap.bytes;
    return entry;
}

void GlyphAtlas::trim() {
    if (!release.due() && pages.size() <= kMostPages)
        return;
    entries.clear();
    pages.clear();
    malloc_trim(0);
}

} // namespace spotkick
