/*
 * Reads a lifetime from the layout and, once started, destroys its own node when that many seconds
 * have passed.
 */
#include "foundation/util/AutoDestroyObj.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"

namespace spotkick::util {

SPOTKICK_COMPONENT(AutoDestroyObj);

void AutoDestroyObj::configure(const Attributes& attributes) {
    attributes.read("time", time);
}

void AutoDestroyObj::start() {
    after(time, [this] { node().destroy(); });
}

} // namespace spotkick::util
