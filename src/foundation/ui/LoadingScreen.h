#pragma once

#include "engine/text/Text.h"
#include "foundation/ui/BaseScreen.h"

namespace spotkick::view {

/// Shown while the game signs in and loads. It has no words, since no language is there yet.
class LoadingScreen : public BaseScreen {
public:
    void show() override;

    Child<Text> infoTxt{this, "infoTxt"};
};

} // namespace spotkick::view
