/*
 * Collects the glyphs of one text at a time and, once the same text has run for two frames, paints
 * them into a single picture on a shared page. For each text the order is `begin`, `add` for its
 * glyphs from the back, then `finish`, which gives the picture or nothing, in which case the
 * caller has to draw the glyphs itself. The bytes gathered in `key` on the way identify the text
 * from frame to frame. `trim` closes the frame: it drops old entries and empty pages and moves the
 * frame counter on.
 */
#include "engine/text/TextPictures.h"

#include <cmath>
#include <cstring>

namespace spotkick {
namespace {

/// A longer text, such as a news story, is drawn glyph by glyph, and only its lines that can be seen.
constexpr size_t kMostGlyphs = 600;
/// Two pages hold the texts of several views, in 8 MB.
constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 2;
// Half a page. A picture of 1000 by 600 is refused although each side would fit, since 600000 is
// more than 524288.
constexpr int kLargestArea = 1024 * 512;
/// A text's picture is kept this many frames after it was last drawn: one is composed again at little cost, and a
/// counter that ran up leaves a picture for each of its numbers.
constexpr uint64_t kKeptFrames = 120;
/// Spreads the work of a view that has just opened over a few frames.
constexpr int kMostComposedInAFrame = 24;
/// A canvas larger than this is given back once composed.
constexpr size_t kKeptCanvasFloats = 256 * 256 * 4;
/// A transparent edge round each picture, so that smoothing fades it out, and a gap between pictures on a page.
constexpr int kEdge = 1;
constexpr int kGap = 1;

// The weights add up to 1, so a grey stays as it is; pure green becomes 0.59.
Color withoutHue(Color color) {
    const float light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {light, light, light, color.a};
}

template <class Value>
void append(std::string& key, const Value& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// The bytes start at zero, so the gaps between pictures stay transparent.
TextPictures::Page::Page(SDL_Renderer* renderer)
    : texture(renderer, {kPageSide, kPageSide, std::vector<uint8_t>(kPageSide * kPageSide * 4)}),
      shelves(kPageSide, kPageSide) {}

// Size and greyness open the key because the same glyphs make a different picture under each.
void TextPictures::begin(int size, bool greyed) {
    pixels = size;
    grey = greyed;
    tooManyGlyphs = false;
    placed.clear();
    key.clear();
    append(key, pixels);
    append(key, grey);
}

// `entry` is kept by address until `finish`, so it must stay in place until then. The key holds
// the font, index and outline instead, which mean the same in the next frame.
void TextPictures::add(Glyph glyph, float outline, const GlyphAtlas::Entry& entry, Vec2 pen, Color ink,
                       bool ownColours) {
    // A glyph without a shape, such as a space, counts neither towards the limit nor in the key.
    if (entry.cover.empty())
        return;
    if (placed.size() == kMostGlyphs) {
        tooManyGlyphs = true;
        return;
    }
    // Pens are rounded to whole pixels before they enter the key, so texts that differ by less
    // than that can share a picture: 0.52 em at 40 pixels is 20.8 and becomes 21.
    const Placed glyphAt{&entry, static_cast<int>(std::lround(pen.x * static_cast<float>(pixels))),
                         static_cast<int>(std::lround(pen.y * static_cast<float>(pixels))), ink,
                         ownColours && !entry.colours.empty()};
    placed.push_back(glyphAt);
    append(key, reinterpret_cast<uintptr_t>(glyph.font));
    append(key, glyph.index);
    append(key, outline);
    append(key, glyphAt.x);
    append(key, glyphAt.y);
    append(key, ink);
    append(key, glyphAt.ownColours);
}

std::optional<TextPictures::Picture> TextPictures::finish() {
    if (tooManyGlyphs || placed.empty())
        return std::nullopt;
    auto found = entries.find(std::string_view(key));
    if (found == entries.end())
        found = entries.try_emplace(key).first;
    Entry& entry = found->second;
    // A text drawn several times in one frame counts once, and a frame without it starts the run
    // again at 1.
    if (entry.lastFrame != frame)
        entry.framesRunning = entry.lastFrame + 1 == frame ? entry.framesRunning + 1 : 1;
    entry.lastFrame = frame;

    // An entry that lost its page, or found no room, passes this test again when next drawn. One
    // marked `tooLarge` does not, which saves measuring it every frame.
    if (!entry.page && !entry.tooLarge && entry.framesRunning >= 2 && composedThisFrame < kMostComposedInAFrame) {
        ++composedThisFrame;
        entry.tooLarge = !compose(entry);
    }
    if (!entry.page)
        return std::nullopt;
    // Keeps `roomFor` from emptying this page while the picture returned here may still be waiting
    // to be drawn.
    entry.page->lastFrame = frame;
    return Picture{&entry.page->texture, entry.area, entry.uv};
}

// Returns true with `entry.page` still null when no page has room, so that `finish` tries again
// later instead of marking the text as too large.
bool TextPictures::compose(Entry& entry) {
    int left = INT32_MAX;
    int right = INT32_MIN;
    int bottom = INT32_MAX;
    int top = INT32_MIN;
    for (const auto& [glyph, x, y, ink, ownColours] : placed) {
        // `corner` leads from the pen to the glyph's top left, with y up, so the glyph reaches
        // down from `glyphTop` by its height.
        const int glyphLeft = x + static_cast<int>(glyph->corner.x);
        const int glyphTop = y + static_cast<int>(glyph->corner.y);
        left = std::min(left, glyphLeft - kEdge);
        right = std::max(right, glyphLeft + glyph->width + kEdge);
        top = std::max(top, glyphTop + kEdge);
        bottom = std::min(bottom, glyphTop - glyph->height - kEdge);
    }
    const int width = right - left;
    const int height = top - bottom;
    // The sides are tested first, so the product is only taken of numbers below 1024 and cannot
    // overflow.
    if (width + kGap > kPageSide || height + kGap > kPageSide || width * height > kLargestArea)
        return false;
    const auto room = roomFor(width + kGap, height + kGap);
    if (!room)
        return true;
    const auto [page, corner] = *room;

    // Premultiplied colour, each glyph laid over those before it.
    canvas.assign(static_cast<size_t>(width) * height * 4, 0.0f);
    for (const auto& [glyph, x, y, given, ownColours] : placed) {
        const Color ink = grey ? withoutHue(given) : given;
        const float alpha = std::clamp(ink.a, 0.0f, 1.0f);
        const float paint[] = {ink.r * alpha, ink.g * alpha, ink.b * alpha, alpha};
        const int column = x + static_cast<int>(glyph->corner.x) - left;
        // Rows count down from the top while y counts up: with `top` at 31, a glyph whose top is
        // at 30 starts in row 1, below the transparent edge.
        const int row = top - (y + static_cast<int>(glyph->corner.y));
        for (int gy = 0; gy < glyph->height; ++gy) {
            float* out = &canvas[(static_cast<size_t>(row + gy) * width + column) * 4];
            const size_t first = static_cast<size_t>(gy) * glyph->width;
            const uint8_t* cover = &glyph->cover[first];
            for (int gx = 0; gx < glyph->width; ++gx, out += 4) {
                const float amount = static_cast<float>(cover[gx]) / 255;
                if (amount <= 0)
                    continue;
                if (ownColours) {
                    const uint8_t* own = &glyph->colours[(first + gx) * 4];
                    Color pixel{own[0] / 255.0f, own[1] / 255.0f, own[2] / 255.0f, amount};
                    if (grey)
                        pixel = withoutHue(pixel);
                    // The glyph's own colours are not multiplied by `amount`, as they are taken to
                    // carry their coverage already; only the alpha of the ink scales them.
                    const float through = 1 - alpha * amount;
                    out[0] = pixel.r * alpha + out[0] * through;
                    out[1] = pixel.g * alpha + out[1] * through;
                    out[2] = pixel.b * alpha + out[2] * through;
                    out[3] = alpha * amount + out[3] * through;
                    continue;
                }
                // Half cover of opaque white over opaque black gives 0.5 + 0 * 0.5 for each colour
                // and 0.5 + 1 * 0.5 = 1 for alpha.
                const float through = 1 - paint[3] * amount;
                for (int channel = 0; channel < 4; ++channel)
                    out[channel] = paint[channel] * amount + out[channel] * through;
            }
        }
    }
    Bitmap bitmap{width, height, std::vector<uint8_t>(canvas.size())};
    std::ranges::transform(canvas, bitmap.bytes.begin(), [](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    });

    if (canvas.size() > kKeptCanvasFloats)
        canvas = {};
    page->texture.writeUnused(corner.x, corner.y, bitmap);
    // Counts the entries that point at this page; `trim` frees the page when none is left.
    ++page->pictures;
    entry.page = page;
    const auto toEms = [this](int value) { return static_cast<float>(value) / static_cast<float>(pixels); };
    entry.area = {{toEms(left), toEms(bottom)}, {toEms(right), toEms(top)}};
    // Bitmap rows run downwards and v runs upwards: a picture 256 high in the page's top row spans
    // v from 0.75 to 1.
    const auto toUv = [](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(kPageSide - y)} / static_cast<float>(kPageSide);
    };
    entry.uv = {toUv(corner.x, corner.y + height), toUv(corner.x + width, corner.y)};
    return true;
}

std::optional<std::pair<TextPictures::Page*, Shelves::Corner>> TextPictures::roomFor(int width, int height) {
    for (const auto& page : pages)
        if (const auto corner = page->shelves.place(width, height))
            return std::pair(page.get(), *corner);
    if (pages.size() == kMostPages) {
        // The texts of the page drawn from longest ago are composed again should they be drawn again.
        const auto oldest = std::ranges::min_element(pages, {}, [](const auto& page) { return page->lastFrame; });
        // Even the oldest page was used in this frame, so its pictures may have been handed out
        // already.
        if ((*oldest)->lastFrame == frame)
            return std::nullopt;
        // These pointers must be cleared before the page goes, or `finish` would follow them to a
        // freed texture.
        for (auto& [key, entry] : entries)
            if (entry.page == oldest->get())
                entry.page = nullptr;
        pages.erase(oldest);
    }
    // Pages are held by pointer, so those in the entries stay valid when the vector grows. The
    // `place` below goes unchecked because `compose` lets through nothing larger than an empty
    // page.
    Page& page = *pages.emplace_back(std::make_unique<Page>(renderer));
    return std::pair(&page, *page.shelves.place(width, height));
}

void TextPictures::forget(const Entry& entry) {
    if (entry.page)
        --entry.page->pictures;
}

void TextPictures::trim() {
    const bool released = release.due();
    std::erase_if(entries, [this, released](const auto& slot) {
        const Entry& entry = slot.second;
        const bool unseen = entry.lastFrame != frame;
        // A text last drawn in frame 10 lasts through the `trim` of frame 130 and goes in that of
        // 131. Without a picture it goes at once, as its run is broken anyway.
        const bool forgotten = unseen && (released || !entry.page || entry.lastFrame + kKeptFrames < frame);
        if (forgotten)
            forget(entry);
        return forgotten;
    });
    // Has to follow the removal of entries, which brings the counts down.
    std::erase_if(pages, [](const auto& page) { return page->pictures == 0; });
    composedThisFrame = 0;
    ++frame;
}

} // namespace spotkick
