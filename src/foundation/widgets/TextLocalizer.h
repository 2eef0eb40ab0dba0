#pragma once

#include "engine/text/Text.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

/// Puts the translation of a key into the Text on its node. Layouts use it through the Label piece.
class TextLocalizer : public Component {
public:
    std::string key;
    std::vector<std::string> args;
    bool upperCase = false;
    bool lowerCase = false;
    std::string prefix;
    std::string suffix;

    void updateText(std::string newKey, std::vector<std::string> newArgs = {});

private:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void awake() override;

    bool translated = false;
};

} // namespace spotkick::view
