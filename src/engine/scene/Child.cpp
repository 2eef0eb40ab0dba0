/*
 * Supplies a substitute for a child that a layout lacks, so that the code needing it still gets a
 * valid node.
 */
#include "engine/scene/Child.h"

#include "core/Log.h"
#include "engine/layout/Attributes.h"

namespace spotkick {

Node& ChildBinding::standIn(Node& top, const Attributes* settings) const {
    log::error("{}: no child \"{}\" of the kind that the code needs", settings ? settings->source() : top.path(), path);
    // Hiding the parent rather than the substitute keeps it out of sight even if the code
    // activates it.
    Node& hidden = top.addChild();
    hidden.setActive(false);
    return hidden.addChild();
}

} // namespace spotkick
