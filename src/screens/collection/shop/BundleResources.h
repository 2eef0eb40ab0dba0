#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "engine/time/Routine.h"
#include "foundation/model/ChestContents.h"

namespace spotkick::view {

/// The diamonds and the gold of a bundle in one place: when there are both, they take turns.
class BundleResources : public Component {
public:
    void show(model::AmountRange diamonds, model::AmountRange golds);

private:
    Routine alternate();

    Child<> diamPanel{this, "diamPanel"};
    Child<> goldPanel{this, "goldPanel"};
    Child<Text> diamTxt{this, "diamTxt"};
    Child<Text> goldTxt{this, "goldTxt"};
};

} // namespace spotkick::view
