#pragma once

#include "engine/draw/Graphic.h"
#include "engine/text/Paragraph.h"

namespace spotkick {

/// Rich text in its node's rectangle. What does not fit shrinks, down to `minFontSize`, and is then cut short.
class Text : public Graphic {
public:
    struct Style {
        Face face = Face::Display;
        float fontSize = 40;
        /// 0 for six tenths of `fontSize`.
        float minFontSize = 0;
        /// Baseline to baseline, in ems.
        float lineHeight = 1.2f;
        Vec2 align{0.5f, 0.5f};
        bool wrap = false;
        /// When false the text keeps its size and runs over the edges.
        bool fits = true;
        /// Where an automatic width stops growing; 0 for nowhere.
        float maxWidth = 0;
        /// The outline's thickness and the drop of the shadow below it, in ems.
        float outline = 0;
        float shadow = 0;
        Color outlineColor{0, 0, 0, 1};
    };

    const std::string& text() const { return markup; }
    /// Tags are read; pass what a player typed through `escapeMarkup`.
    void setText(std::string value);

    const Style& style() const { return look; }
    void setStyle(const Style& value);

    /// Where a caret before the character at `index` stands: the middle of its line, in the node's space.
    Vec2 caretPosition(size_t index);
    size_t caretIndexAt(Vec2 point);
    /// True when some of the text had to be left out.
    bool cutShort() const { return truncated; }

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void awake() override { layOut(); }
    void layOut() override;
    void paint(Painter& painter) override;

private:
    void invalidate();
    void typeset();
    /// The pen's place at the start of a line.
    Vec2 lineStart(size_t line) const;
    /// Calls `place` for each glyph of each layer, from the back; with `seenBy`, only on the lines that it can see.
    template <class Place>
    void eachGlyph(Painter& painter, int pixels, const Painter* seenBy, const Place& place) const;

    std::string markup;
    Style look;
    Paragraph paragraph;
    /// The font size after shrinking.
    float em = 0;
    bool truncated = false;
    std::optional<Vec2> typesetFor;
};

} // namespace spotkick
