/*
 * Names ShopChestPanel as a component; its methods are written in the header.
 */
#include "screens/collection/shop/ShopChestPanel.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopChestPanel);

} // namespace spotkick::view
