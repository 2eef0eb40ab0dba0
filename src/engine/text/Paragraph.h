#pragma once

#include "core/Markup.h"
#include "engine/text/Font.h"

namespace spotkick {

/// Styled characters measured and broken into lines. All lengths are in ems.
class Paragraph {
public:
    struct Letter {
        StyledCharacter character;
        Glyph glyph;
        float advance = 0;
    };
    /// The letters from `first` up to `end`, without the blank or line break that ended the line.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    void set(const std::vector<StyledCharacter>& characters, Face face);
    /// Breaks at line breaks, and at blanks to stay within `width`. False when a word had to be split.
    bool breakLines(float width);
    /// Drops what lies beyond `lineCount` lines of `width`, and marks each cut with an ellipsis.
    void truncate(size_t lineCount, float width, Face face);
    float widestLine() const;

    std::vector<Letter> letters;
    std::vector<Line> lines;

private:
    void addLine(size_t first, size_t end);
};

} // namespace spotkick
