/*
 * Keeps corners and indices apart, checks them once when they are set, and on each paint hands the
 * painter one tinted triangle at a time.
 */
#include "engine/draw/Mesh.h"

#include "core/Log.h"

namespace spotkick {

SPOTKICK_COMPONENT(Mesh);

void Mesh::setTriangles(std::vector<Vertex> corners, std::vector<int> order) {
    vertices = std::move(corners);
    indices = std::move(order);
    const auto missing = [this](int index) { return index < 0 || index >= std::ssize(vertices); };
    // An order of no indices passes and draws nothing. With three corners, an index of 3 or -1 is
    // refused, as is an order of four indices.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
        log::error("Mesh {}: a triangle lacks a corner", node().path());
        // paint() looks corners up without a check, so a faulty order must not stay.
        indices.clear();
    }
}

void Mesh::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("picture", picture);
}

void Mesh::copyState(const Component& original) {
    Graphic::copyState(original);
    vertices = static_cast<const Mesh&>(original).vertices;
    indices = static_cast<const Mesh&>(original).indices;
}

void Mesh::paint(Painter& painter) {
    static constexpr int kOrder[] = {0, 1, 2};
    const auto tinted = [this](size_t position) {
        Vertex corner = vertices[indices[position]];
        corner.color = corner.color * color;
        return corner;
    };
    painter.use(picture);
    for (size_t first = 0; first < indices.size(); first += 3) {
        // The corners are copied out in drawing order, so kOrder is the same for each triangle.
        const Vertex triangle[] = {tinted(first), tinted(first + 1), tinted(first + 2)};
        painter.triangles(triangle, kOrder);
    }
}

} // namespace spotkick
