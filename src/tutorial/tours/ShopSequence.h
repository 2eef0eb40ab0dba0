#pragma once

#include "tutorial/tours/BaseTutorialSequence.h"

namespace spotkick::tutorial {

/// Walks through the shop, and ends on its free chest.
class ShopSequence : public BaseTutorialSequence {
public:
    void createActions() override;
    bool isAvailable() override;

private:
    void showSpecialOffers();
    void showDailyOffers();
};

} // namespace spotkick::tutorial
