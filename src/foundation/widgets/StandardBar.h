#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// A count out of a total, with an optional preview of the next step. Layouts use the Bar piece.
class StandardBar : public Component {
public:
    static constexpr int kNoPreview = -1;

    void show(int count, int totalCount, int nextCount = kNoPreview);

    /// The last fill that was not zero.
    float ratio = 0;
    Child<Image> bar{this, "bar"};
    OptionalChild<Image> nextBar{this, "nextBar"};
    OptionalChild<Text> countTxt{this, "countTxt"};
    OptionalChild<Text> totalCountTxt{this, "totalCountTxt"};
};

} // namespace spotkick::view
