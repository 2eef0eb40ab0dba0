#pragma once

#include "core/Signal.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick {

/// A field that takes the keyboard when it is tapped. Its "text" lies in a clipping node and moves to follow the caret.
/// As on a desktop, Ctrl+A selects all, and what is typed then replaces it. An optional "counter" shows how much of
/// `maxLength` is used, and turns to its "full" colour when no more fits.
class TextInput : public Component, public TouchHandler {
public:
    Signal<const std::string&> onValueChanged;
    /// On Enter in a single line, or on a touch elsewhere.
    Signal<const std::string&> onEndEdit;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    bool multiline = false;

    /// As typed: never markup.
    std::string text() const;
    void setText(std::string_view value);

    bool focused() const;
    void focus();
    bool allSelected() const { return selectedAll; }

protected:
    void configure(const Attributes& attributes) override;
    void awake() override;
    void update(float dt) override;
    void layOut() override;
    void onDisable() override;
    void onPress(const Touch& touch) override;

private:
    void insert(std::string_view typed);
    void handleKey(Key key);
    void erase(size_t index);
    void moveCaret(size_t index);
    void endEdit();
    void changed();
    void select(bool all);
    void showCount();

    Child<Text> label{this, "text"};
    Child<> caret{this, "caret"};
    OptionalChild<> placeholder{this, "placeholder"};
    OptionalChild<> selection{this, "selection"};
    OptionalChild<Text> counter{this, "counter"};
    Color countColor;
    /// The counter's colour once the text has reached `maxLength`.
    Color fullColor{0.9f, 0.2f, 0.3f, 1};
    std::u32string characters;
    size_t caretIndex = 0;
    bool selectedAll = false;
    double blinkStart = 0;
};

} // namespace spotkick
