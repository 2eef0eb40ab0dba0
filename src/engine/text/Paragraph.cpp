/*
 * Turns styled characters into measured letters and splits them into lines that refer to the
 * letters by index. Call `set` first, then `breakLines`, which may be repeated with other widths
 * on the same letters. `truncate` comes last, as it overwrites letters with ellipses.
 */
#include "engine/text/Paragraph.h"

namespace spotkick {
namespace {

constexpr char32_t kEllipsis = U'…';

Paragraph::Letter letterFor(const StyledCharacter& character, Face face, char32_t next = 0) {
    // A control character such as a line break has no glyph to show, so it is measured as a blank
    // but keeps its own code for `breakLines`.
    const bool blank = character.code < U' ';
    const Glyph glyph =
        Font::find(character.bold && face == Face::Body ? Face::BodyBold : face, blank ? U' ' : character.code, next);
    return {character, glyph, glyph.font->advance(glyph.index)};
}

} // namespace

void Paragraph::set(const std::vector<StyledCharacter>& characters, Face face) {
    letters.clear();
    for (size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        const Letter letter = letterFor(character, face, i + 1 < characters.size() ? characters[i + 1].code : 0);
        // Kerning is added to the letter before, whose advance sets where this one starts. Two
        // fonts share no kerning, so a change of font adds none.
        if (!letters.empty() && letters.back().glyph.font == letter.glyph.font)
            letters.back().advance += letter.glyph.font->kerning(letters.back().character.code, character.code);
        letters.push_back(letter);
    }
}

bool Paragraph::breakLines(float width) {
    lines.clear();
    bool wordsWhole = true;
    size_t first = 0;
    size_t lastBlank = 0;
    float used = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].character.code;
        used += letters[i].advance;
        // A blank never starts a new line itself, so it may hang past the width.
        if (code == U' ') {
            lastBlank = i;
        } else if (code == U'\n' || (used > width && i > first)) {
            // With letters 1 wide and a width of 3, "ab cdef" breaks at the blank after "ab"; then
            // "cdef" has no blank to break at, is split into "cde" and "f", and the result is
            // false. The test i > first leaves at least one letter on each line, so the loop
            // always moves on.
            const bool splitsWord = code != U'\n' && lastBlank <= first;
            const size_t end = code == U'\n' || splitsWord ? i : lastBlank;
            addLine(first, end);
            wordsWhole &= !splitsWord;
            first = splitsWord ? end : end + 1;
            i = first - 1;
            used = 0;
        }
    }
    addLine(first, letters.size());
    return wordsWhole;
}

void Paragraph::addLine(size_t first, size_t end) {
    Line& line = lines.emplace_back(Line{first, end});
    for (size_t i = first; i < end; ++i)
        line.width += letters[i].advance;
}

void Paragraph::truncate(size_t lineCount, float width, Face face) {
    const bool linesLost = lines.size() > lineCount;
    lines.resize(std::min(lines.size(), lineCount));
    for (Line& line : lines) {
        // An empty line has no last letter to take a colour from, so it gets no mark.
        if (line.end == line.first || (line.width <= width && !(linesLost && &line == &lines.back())))
            continue;
        const Letter mark = letterFor({kEllipsis, false, letters[line.end - 1].character.color}, face);
        // At least one letter always goes, even when the line is short, since the mark takes over
        // its slot in `letters`.
        do
            line.width -= letters[--line.end].advance;
        while (line.end > line.first && line.width + mark.advance > width);
        letters[line.end++] = mark;
        line.width += mark.advance;
    }
}

float Paragraph::widestLine() const {
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

} // namespace spotkick
