/*
 * Translates a key when the node wakes, or whenever updateText() is called, and writes the result
 * into the node's Text.
 */
#include "foundation/widgets/TextLocalizer.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(TextLocalizer);

void TextLocalizer::configure(const Attributes& attributes) {
    attributes.read("key", key);
    args = attributes.words("args");
    attributes.read("upperCase", upperCase);
    attributes.read("lowerCase", lowerCase);
    attributes.read("prefix", prefix);
    attributes.read("suffix", suffix);
}

// Runs for a clone, and must come before awake() to keep it from translating again.
void TextLocalizer::copyState(const Component&) {
    translated = true; // the copy of the text already has the words
}

void TextLocalizer::awake() {
    if (!key.empty() && !translated)
        updateText(key, args);
}

void TextLocalizer::updateText(std::string newKey, std::vector<std::string> newArgs) {
    key = std::move(newKey);
    args = std::move(newArgs);
    const std::string words = TranslateWith(key, args);
    // Upper case wins if both flags are set. The prefix and suffix keep their own case.
    if (Text* text = node().get<Text>())
        text->setText(prefix + (upperCase ? ToUpper(words) : lowerCase ? ToLower(words) : words) + suffix);
}

} // namespace spotkick::view
