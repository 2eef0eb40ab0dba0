/*
 * Edits a string of code points and shows it through a label. Typing, pasting and setText() all go
 * through insert(), deletions through erase(), and both end in changed(), which refreshes the
 * label, placeholder and counter before it tells listeners. Which field has the keyboard is kept
 * once, in the stage's input. Caret moves only store an index and ask for layout; layOut() then
 * places the caret and shifts the text.
 */
#include "engine/controls/TextInput.h"

#include "core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace spotkick {
namespace {

constexpr double kBlinkSeconds = 1.0;

/// Control characters, and the invisible joiner that markup reserves.
bool isUnprintable(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0) || code == 0x2060;
}

} // namespace

SPOTKICK_COMPONENT(TextInput);

void TextInput::configure(const Attributes& attributes) {
    attributes.read("maxLength", maxLength);
    attributes.read("multiline", multiline);
    attributes.read("fullColor", fullColor);
}

void TextInput::awake() {
    node().catchesTouches = true;
    Text::Style style = label->style();
    style.wrap = multiline;
    style.fits = false;
    style.align = {0, multiline ? 1 : 0.5f};
    label->setStyle(style);
    caret->setActive(false);
    if (selection)
        selection->setActive(false);
    // The layout's own colour is remembered here, because showCount() overwrites it when the text
    // is full.
    if (counter)
        countColor = counter->color;
    showCount();

    // Each field listens to the same input, so without this test typing would reach all of them.
    const auto insertIfFocused = [this](const std::string& typed) {
        if (focused())
            insert(typed);
    };
    stage().input().onText.connect(*this, insertIfFocused);
    stage().input().onPaste.connect(*this, insertIfFocused);
    stage().input().onKey.connect(*this, &TextInput::handleKey);
}

std::string TextInput::text() const {
    return encodeUtf8(characters);
}

void TextInput::setText(std::string_view value) {
    characters.clear();
    caretIndex = 0;
    insert(value);
}

bool TextInput::focused() const {
    return stage().input().focus.get() == this;
}

void TextInput::focus() {
    // The other field must end first: its endEdit() clears the shared focus and would otherwise
    // undo the assignment below.
    if (auto* other = dynamic_cast<TextInput*>(stage().input().focus.get()); other && other != this)
        other->endEdit();
    stage().input().focus = this;
    moveCaret(characters.size());
}

void TextInput::onPress(const Touch& touch) {
    // The index is found before focus() sends the caret to the end, and applied after it.
    const size_t tapped = label->caretIndexAt(label->node().toLocal(touch.position));
    focus();
    select(false);
    moveCaret(tapped);
}

void TextInput::onDisable() {
    // Focus is dropped without onEndEdit, unlike in endEdit().
    if (focused())
        stage().input().focus = {};
}

void TextInput::endEdit() {
    select(false);
    stage().input().focus = {};
    onEndEdit.emit(text());
}

void TextInput::update(float) {
    // Focus is tested again for each touch, since endEdit() clears it; two touches outside in one
    // frame thus raise onEndEdit once.
    for (const Touch& touch : stage().input().touches())
        if (focused() && touch.phase == TouchPhase::Began && !node().globalRect().contains(touch.position))
            endEdit();
    caret->setActive(focused());
    // The caret is lit for the first half of each second counted from its last move, so it is
    // visible while it travels.
    caret->opacity = std::fmod(stage().realTime() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0;
}

void TextInput::insert(std::string_view typed) {
    std::u32string added = decodeUtf8(typed);
    std::erase_if(added, [this](char32_t code) { return isUnprintable(code) && !(multiline && code == U'\n'); });
    if (selectedAll) {
        characters.clear();
        caretIndex = 0;
        select(false);
    }
    // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. The inner min
    // stops the unsigned subtraction from wrapping when the text is already over the limit.
    if (const auto limit = static_cast<size_t>(maxLength); maxLength > 0)
        added.resize(std::min(added.size(), limit - std::min(limit, characters.size())));
    characters.insert(caretIndex, added);
    caretIndex += added.size();
    changed();
}

void TextInput::erase(size_t index) {
    if (selectedAll) {
        characters.clear();
        select(false);
        return changed();
    }
    // Backspace at the start passes 0 - 1, which wraps to the largest size_t and is turned away
    // here.
    if (index >= characters.size())
        return;
    characters.erase(caretIndex = index, 1);
    changed();
}

void TextInput::changed() {
    // Escaping makes typed markup appear as plain characters.
    label->setText(escapeMarkup(text()));
    if (placeholder)
        placeholder->setActive(characters.empty());
    showCount();
    // This also clamps the caret, which erase() leaves where it was when it clears a selection.
    moveCaret(caretIndex);
    onValueChanged.emit(text());
}

void TextInput::handleKey(Key key) {
    if (!focused())
        return;
    const Vec2 line{0, label->style().fontSize * label->style().lineHeight};
    if (key == Key::SelectAll)
        return select(!characters.empty());
    // These three keep the selection, because erase(), insert() or endEdit() deals with it.
    if (key != Key::Backspace && key != Key::Delete && key != Key::Enter)
        select(false);
    switch (key) {
    case Key::Left: return moveCaret(caretIndex - std::min<size_t>(caretIndex, 1));
    case Key::Right: return moveCaret(caretIndex + 1);
    case Key::Up: return moveCaret(label->caretIndexAt(label->caretPosition(caretIndex) + line));
    case Key::Down: return moveCaret(label->caretIndexAt(label->caretPosition(caretIndex) - line));
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(characters.size());
    case Key::Backspace: return erase(caretIndex - 1);
    case Key::Delete: return erase(caretIndex);
    case Key::Enter: return multiline ? insert("\n") : endEdit();
    default: return;
    }
}

void TextInput::select(bool all) {
    selectedAll = all;
    if (selection)
        selection->setActive(all);
    stage().requestLayout();
}

void TextInput::showCount() {
    if (!counter)
        return;
    counter->node().setActive(maxLength > 0);
    counter->setText(fmt::format("{}/{}", characters.size(), maxLength));
    counter->color = std::ssize(characters) >= maxLength ? fullColor : countColor;
}

void TextInput::moveCaret(size_t index) {
    caretIndex = std::min(index, characters.size());
    blinkStart = stage().realTime();
    stage().requestLayout();
}

void TextInput::layOut() {
    Node& text = label->node();
    const Vec2 caretInText = label->caretPosition(caretIndex);
    caret->setPosition(caretInText);

    // The text moves no further than it must to keep the caret in view, and never leaves a gap before its start.
    const Rect view = text.parent()->rect();
    const Vec2 lowest = view.min + caret->size() / 2;
    const Vec2 highest = view.max - caret->size() / 2;
    const Vec2 at = text.position() + caretInText;
    // Where the view is smaller than the caret the two limits cross, and the outer max lets the
    // lower one win.
    const Vec2 kept{std::max(lowest.x, std::min(at.x, highest.x)), std::max(lowest.y, std::min(at.y, highest.y))};
    const Vec2 shift = text.anchoredPosition() + kept - at;
    // A caret 30 units past the right edge moves the text 30 to the left; the limit at 0 keeps the
    // start from coming away from its edge.
    text.setAnchoredPosition(multiline ? Vec2{0, std::max(shift.y, 0.0f)} : Vec2{std::min(shift.x, 0.0f), 0});

    if (selection && selectedAll) {
        const Vec2 from = label->caretPosition(0);
        const Vec2 to = label->caretPosition(characters.size());
        selection->setPosition((from + to) / 2);
        selection->setSize({to.x - from.x, selection->size().y});
    }
}

} // namespace spotkick
