#pragma once

#include "engine/layout/Attributes.h"
#include "engine/scene/Node.h"

namespace spotkick {

/// What rows, columns and grids share: they place their active children inside their padding.
class Arrangement : public Component {
public:
    Vec2 gap;
    Margins padding;
    /// Where the children lie when there is room to spare, as a fraction of it.
    Vec2 align{0.5f, 0.5f};

protected:
    void configure(const Attributes& attributes) override;

    std::vector<Node*> items() const;
    /// Takes the size of `content` plus padding where the node's size is automatic, and gives the room inside.
    Rect fitAround(Vec2 content) const;
};

/// Children one after another along an axis. Those of size "*" along it share the room that the others leave.
class Stack : public Arrangement {
protected:
    explicit Stack(int axis) : axis(axis) {}
    void layOut() override;

private:
    int axis;
};

/// Children from left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// Children from top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

} // namespace spotkick
