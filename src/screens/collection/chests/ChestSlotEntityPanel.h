/*
 * Declares a panel that one call fills from a chest model, with texts for the amounts and panels
 * that appear only for guaranteed cards.
 */
#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/ChestModel.h"

namespace spotkick::view {

/// Sums up what a kind of chest can hold.
class ChestSlotEntityPanel : public Component {
public:
    void show(const model::ChestModel& model);

private:
    Child<Text> goldTxt{this, "goldTxt"};
    Child<Text> diamTxt{this, "diamTxt"};
    Child<Text> mixCardTxt{this, "mixCardTxt"};
    Child<Text> epicCardTxt{this, "epicCardTxt"};
    Child<Text> legendCardTxt{this, "legendCardTxt"};
    Child<> epicCardPanel{this, "epicCardPanel"};
    Child<> legendCardPanel{this, "legendCardPanel"};
    // Active when either of the two panels above is.
    Child<> guarPanel{this, "guarPanel"};
};

} // namespace spotkick::view
