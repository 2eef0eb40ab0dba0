/*
 * Lays out rows and columns with one routine that works on an axis, and holds what grids share
 * with them. A first pass over the children measures their content, the node then fits itself to
 * it, and a second pass places them.
 */
#include "engine/layout/Stack.h"

namespace spotkick {

SPOTKICK_COMPONENT(Row);
SPOTKICK_COMPONENT(Column);

void Arrangement::configure(const Attributes& attributes) {
    attributes.read("gap", gap);
    attributes.read("padding", padding);
    attributes.readPoint("align", align);
}

std::vector<Node*> Arrangement::items() const {
    std::vector<Node*> list = node().children();
    std::erase_if(list, [](const Node* child) { return !child->activeSelf() || child->floating; });
    return list;
}

// The node may change size here, so its rectangle is read only afterwards.
Rect Arrangement::fitAround(Vec2 content) const {
    node().fitTo(content + padding.total());
    return {node().rect().min + padding.lowerLeft(), node().rect().max - padding.upperRight()};
}

void Stack::layOut() {
    const int across = 1 - axis;
    const std::vector<Node*> list = items();
    Vec2 content;
    int stretching = 0;
    for (const Node* item : list) {
        // The gap goes before each child but the first: three children with a gap of 10 add 20.
        // Stretching children count for gaps but not for size.
        content[axis] += item == list.front() ? 0 : gap[axis];
        if (item->placement().stretches(axis))
            ++stretching;
        else
            content[axis] += item->size()[axis];
        if (!item->placement().stretches(across))
            content[across] = std::max(content[across], item->size()[across]);
    }

    const Rect room = fitAround(content);
    const float spare = room.size()[axis] - content[axis];
    // Stretching children use up the spare room, so nothing is left to align. A column is measured
    // from its top while y points up, hence 1 - align.y.
    const float before = stretching > 0 ? 0 : spare * (axis == 0 ? align.x : 1 - align.y);
    float used = before;
    for (Node* item : list) {
        // With 300 of room and 120 of content, two stretching children get 90 each. If the content
        // is too large they get 0.
        if (item->placement().stretches(axis))
            item->setSize(axis, std::max(spare, 0.0f) / stretching);
        if (item->placement().stretches(across))
            item->setSize(across, room.size()[across]);

        // Aligns on both axes, then the next line replaces the part along the stack, which depends
        // on the children before.
        Vec2 corner = room.min + (room.size() - item->size()) * align;
        corner[axis] = axis == 0 ? room.min.x + used : room.max.y - used - item->size().y;
        item->setPosition(corner - item->rect().min);
        used += item->size()[axis] + gap[axis];
    }
}

} // namespace spotkick
