#pragma once

#include "core/Color.h"
#include "engine/scene/Node.h"

namespace spotkick {

/// A component that draws.
class Graphic : public Component {
public:
    /// Multiplies the colours of what is drawn.
    Color color;
    /// Adds its light to what lies below instead of covering it.
    bool additive = false;

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    /// Draws in the node's own space. It must not change the scene.
    virtual void paint(Painter& painter) = 0;

private:
    void draw(Painter& painter) final;
};

} // namespace spotkick
