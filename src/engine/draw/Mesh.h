#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"

namespace spotkick {

/// Triangles that code supplies, in plain colour or with a picture.
class Mesh : public Graphic {
public:
    PictureRef picture;

    /// `order` names three corners for each triangle. One that is not there is logged, and nothing is drawn.
    void setTriangles(std::vector<Vertex> corners, std::vector<int> order);

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void paint(Painter& painter) override;

private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

} // namespace spotkick
