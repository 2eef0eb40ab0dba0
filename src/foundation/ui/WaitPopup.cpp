/*
 * Registers the wait popup and a scene that opens it.
 */
#include "foundation/ui/WaitPopup.h"

#include "engine/scene/Scene.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(WaitPopup);
static const Scene scene{"Wait", [] { openPopup(PopupType::Wait); }};

} // namespace spotkick::view
