#pragma once

#include "engine/scene/Child.h"
#include "engine/time/Routine.h"
#include "foundation/model/BaseOffer.h"

namespace spotkick::view {

/// The badge on a diamond pack: its discount, "no adverts", or the two by turns.
class ShopBubblePanel : public Component {
public:
    void show(const model::BaseOffer& offer);

private:
    Routine alternate();

    Child<> discountPanel{this, "discountPanel"};
    Child<> noAdsPanel{this, "noAdsBadge"};
};

} // namespace spotkick::view
