/*
 * Typesets marked-up text into a paragraph, shrinking or cutting it to fit its node, then paints
 * it and maps between points and caret positions. A change of text or style clears `typesetFor`
 * and requests a layout; `layOut` then typesets again unless the node still has the size it was
 * last set for. The paragraph and `em` that result are shared by painting and the caret methods.
 * Painting first tries one composed picture of the whole text, and otherwise draws glyph by glyph,
 * with `eachGlyph` walking the letters for both.
 */
#include "engine/text/Text.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextPictures.h"

#include <limits>

namespace spotkick {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kDefaultShrinkLimit = 0.6f;

/// From the baseline to the middle of a capital, in ems: capitals sit in the middle of their line.
constexpr float kCapitalMiddle = 0.36f;

/// Lets a text fit the room that was measured from it.
constexpr float kSlack = 0.1f;

} // namespace

SPOTKICK_COMPONENT(Text);

void Text::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("text", markup);
    attributes.readChoice("face", look.face, {"display", "body"});
    attributes.read("fontSize", look.fontSize);
    attributes.read("minFontSize", look.minFontSize);
    attributes.read("lineHeight", look.lineHeight);
    attributes.readPoint("align", look.align);
    attributes.read("wrap", look.wrap);
    attributes.read("fits", look.fits);
    attributes.read("maxWidth", look.maxWidth);
    attributes.read("outline", look.outline);
    attributes.read("shadow", look.shadow);
    attributes.read("outlineColor", look.outlineColor);
}

void Text::copyState(const Component& original) {
    Graphic::copyState(original);
    markup = static_cast<const Text&>(original).markup;
    look = static_cast<const Text&>(original).look;
}

void Text::setText(std::string value) {
    // `exchange` returns the old text, which is compared with the new, so setting the same text
    // again costs no layout.
    if (std::exchange(markup, std::move(value)) != markup)
        invalidate();
}

void Text::setStyle(const Style& value) {
    look = value;
    invalidate();
}

void Text::invalidate() {
    typesetFor.reset();
    stage().requestLayout();
}

void Text::layOut() {
    if (typesetFor == node().size())
        return;
    typeset();
    node().fitTo(Vec2{paragraph.widestLine() + 2 * look.outline, paragraph.lines.size() * look.lineHeight} * em);
    // Read after `fitTo`, which may have changed the size; the size from before would make the
    // next call typeset again.
    typesetFor = node().size();
}

void Text::typeset() {
    const auto [autoWidth, autoHeight] = node().autoSize;
    const float widthLimit = look.maxWidth > 0 ? look.maxWidth : kUnlimited;
    // A side that sizes itself to the text must not limit it by its present size, so width falls
    // back to `maxWidth` and height has no limit.
    const Vec2 room =
        Vec2{autoWidth ? widthLimit : node().size().x, autoHeight ? kUnlimited : node().size().y} + Vec2::all(kSlack);
    em = std::max(look.fontSize, 1.0f);
    // A font size of 20 without a minimum may shrink to 12. The outer `min` keeps a minimum above
    // the font size from enlarging the text.
    const float smallest = std::min(em, look.minFontSize > 0 ? look.minFontSize : em * kDefaultShrinkLimit);

    paragraph.set(parseMarkup(markup), look.face);
    for (;; em = std::max(em * kShrinkStep, smallest)) {
        // Room is turned into ems at the current size, less the outline on both sides. For the
        // line limit, 50 units of height at an `em` of 20 and a line height of 1.2 give floor(1.5
        // / 1.2) + 1 = 2 lines.
        const float width = room.x / em - 2 * look.outline;
        // The last line needs no room below it.
        const float lineLimit = std::floor((room.y / em - 1) / look.lineHeight) + 1;
        const bool wordsWhole = paragraph.breakLines(look.wrap ? width : kUnlimited);
        const auto lineCount = static_cast<float>(paragraph.lines.size());
        truncated = look.fits && (paragraph.widestLine() > width || lineCount > std::max(lineLimit, 1.0f));
        // A split word also makes the text shrink further, even if everything fits, in the hope of
        // keeping words whole at a smaller size.
        if (!look.fits || (!truncated && wordsWhole && lineLimit >= 1))
            return;
        // `truncate` changes nothing if only a split word led here. `breakLines` makes at least
        // one line even of an empty text, so the clamp's bounds are in order.
        if (em <= smallest)
            return paragraph.truncate(static_cast<size_t>(std::clamp(lineLimit, 1.0f, lineCount)), width, look.face);
    }
}

Vec2 Text::lineStart(size_t line) const {
    // The width is this line's own and the height is that of all lines, so each line is aligned
    // sideways by itself while the block moves up or down as one.
    const Vec2 block =
        Vec2{paragraph.lines[line].width + 2 * look.outline, paragraph.lines.size() * look.lineHeight} * em;
    const Vec2 corner = node().rect().min + (node().size() - block) * look.align;
    return corner + Vec2{look.outline * em, block.y - ((line + 0.5f) * look.lineHeight + kCapitalMiddle) * em};
}

Vec2 Text::caretPosition(size_t index) {
    // The text may have changed since the last layout, and the lines and `em` read below must
    // belong to it.
    layOut();
    size_t line = 0;
    // An index at a line's first letter belongs to that line; the blank that ended the line before
    // counts as the end of that earlier line.
    while (line + 1 < paragraph.lines.size() && index >= paragraph.lines[line + 1].first)
        ++line;
    Vec2 pen = lineStart(line) + Vec2{0, kCapitalMiddle * em};
    for (size_t i = paragraph.lines[line].first; i < std::min(index, paragraph.lines[line].end); ++i)
        pen.x += paragraph.letters[i].advance * em;
    return pen;
}

size_t Text::caretIndexAt(Vec2 point) {
    layOut();
    size_t line = 0;
    while (line + 1 < paragraph.lines.size() &&
           point.y < lineStart(line).y + (kCapitalMiddle - look.lineHeight / 2) * em)
        ++line;
    size_t index = paragraph.lines[line].first;
    for (float x = lineStart(line).x; index < paragraph.lines[line].end; ++index) {
        const float width = paragraph.letters[index].advance * em;
        // The nearer side of a letter wins: over a letter 10 wide, a point at 4 lands before it
        // and one at 6 after it.
        if (point.x < x + width / 2)
            break;
        x += width;
    }
    return index;
}

void Text::paint(Painter& painter) {
    // The margin of one `em` allows for outline and shadow outside the node. Text that need not
    // fit may run well past its node, so it is not skipped here.
    if (paragraph.letters.empty() || (look.fits && !painter.sees(node().rect().grown(em))))
        return;
    const int pixels = GlyphAtlas::sizeFor(em * painter.pixelsPerUnit());
    const Vec2 origin = node().rect().min;

    TextPictures& pictures = painter.textPictures();
    pictures.begin(pixels, painter.greying());
    // No painter is passed for visibility, so the picture holds every line, on screen or not. Pens
    // are relative to the node's corner and in ems, which keeps them independent of the node's
    // position.
    eachGlyph(
        painter, pixels, nullptr,
        [&](const Paragraph::Letter& letter, float outline, const auto& glyph, Vec2 pen, Color ink, bool ownColours) {
            pictures.add(letter.glyph, outline, glyph, (pen - origin) / em, ink, ownColours);
        });
    if (const auto picture = pictures.finish()) {
        painter.use(*picture->texture);
        const Rect area{origin + picture->area.min * em, origin + picture->area.max * em};
        // The inks were added without the text's own alpha, so the fade is applied once to the
        // finished picture, and overlapping layers do not show through each other.
        return painter.quad(area, picture->uv, Color{}.withAlpha(color.a));
    }

    // Without a picture, each glyph is its own quad, scaled from ems by the transform and faded by
    // itself, and lines out of sight are skipped.
    eachGlyph(painter, pixels, &painter,
              [&](const Paragraph::Letter&, float, const auto& glyph, Vec2 pen, Color ink, bool) {
                  painter.use(*glyph.page);
                  painter.quad(glyph.area, glyph.uv, ink.withAlpha(ink.a * color.a), Transform::from(pen, 0, {em, em}));
              });
}

template <class Place>
void Text::eachGlyph(Painter& painter, int pixels, const Painter* seenBy, const Place& place) const {
    const auto layer = [&](float outline, float drop) {
        const bool behind = outline > 0 || drop > 0;
        for (size_t line = 0; line < paragraph.lines.size(); ++line) {
            Vec2 pen = lineStart(line) - Vec2{0, drop * em};
            // The line is taken as a flat strip along its baseline, grown by one `em` to take in
            // the height of its letters.
            if (seenBy && !seenBy->sees(Rect{pen, pen + Vec2{paragraph.lines[line].width * em, 0}}.grown(em)))
                continue;
            for (size_t i = paragraph.lines[line].first; i < paragraph.lines[line].end; ++i) {
                const Paragraph::Letter& letter = paragraph.letters[i];
                // A blank has no page and is not placed, but the pen still moves on by its
                // advance.
                if (const auto& glyph = painter.glyphs().get(letter.glyph, pixels, outline); glyph.page) {
                    const Color ink = behind ? look.outlineColor : letter.character.color.value_or(color.withAlpha(1));
                    // A picture keeps its own colours in front; behind, it is a shape in the outline's colour.
                    const bool ownColours = !behind && !glyph.colours.empty();
                    place(letter, outline, glyph, pen, ownColours ? Color{}.withAlpha(ink.a) : ink, ownColours);
                }
                pen.x += letter.advance * em;
            }
        }
    };
    // Layers go from back to front over the whole text, so no letter's outline covers its
    // neighbour's face. The shadow is as fat as the outline, so it does not vanish behind it.
    if (look.shadow > 0)
        layer(look.outline, look.shadow);
    if (look.outline > 0)
        layer(look.outline, 0);
    layer(0, 0);
}

} // namespace spotkick
