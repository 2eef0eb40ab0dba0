/*
 * Reads a layer and an order from the layout, then on start sorts all the children of its node's
 * parent by that pair. The layer decides first, so layer 1 with order -5 lies in front of layer 0
 * with order 9.
 */
#include "foundation/util/SetSortingLayer.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"

namespace spotkick::util {

SPOTKICK_COMPONENT(SetSortingLayer);

void SetSortingLayer::configure(const Attributes& attributes) {
    attributes.read("sortingLayerID", sortingLayerID);
    attributes.read("sortingOrder", sortingOrder);
}

void SetSortingLayer::start() {
    std::vector<Node*> siblings = node().parent()->children();
    // A stable sort keeps siblings with equal pairs in their present order.
    std::ranges::stable_sort(siblings, {}, [](const Node* sibling) {
        const auto* sorting = sibling->get<SetSortingLayer>();
        return sorting ? std::pair(sorting->sortingLayerID, sorting->sortingOrder) : std::pair(0, 0);
    });
    // Bringing each to the front in turn leaves the last one on top.
    for (Node* sibling : siblings)
        sibling->bringToFront();
}

} // namespace spotkick::util
