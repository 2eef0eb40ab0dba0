#include "engine/draw/DrawList.h"

#include "engine/draw/Texture.h"

#include <SDL_render.h>

#include <array>
#include <cmath>

namespace spotkick {
namespace {

/// Below this many pixels a cover is not worth looking for, nor a part worth cutting away.
constexpr float kLargeAreaPixels = 128 * 128;
/// How far a cover is trusted inside its edges, where rounding of the clip may leave pixels of what lies below.
constexpr float kCoverMarginPixels = 1;
constexpr float kSamePosition = 1e-3f;
constexpr float kSameUv = 1e-5f;
constexpr int kQuadOrder[] = {0, 1, 2, 0, 2, 3};

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

bool near(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool sameColor(const PixelVertex& a, const PixelVertex& b) {
    return std::equal(std::begin(a.rgba), std::end(a.rgba), std::begin(b.rgba));
}

/// Four corners given round an upright rectangle, in one colour, with the picture laid flat over them.
bool divisibleQuad(std::span<const PixelVertex> corners, std::span<const int> order) {
    if (corners.size() != 4 || !std::ranges::equal(order, kQuadOrder))
        return false;
    const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
    const auto level = [](const PixelVertex& p, const PixelVertex& q, bool alongX) {
        return near(alongX ? p.position.y : p.position.x, alongX ? q.position.y : q.position.x, kSamePosition);
    };
    const bool upright = (level(a, b, true) && level(d, c, true) && level(a, d, false) && level(b, c, false)) ||
                         (level(a, b, false) && level(d, c, false) && level(a, d, true) && level(b, c, true));
    const Vec2 bend = a.uv + c.uv - b.uv - d.uv;
    return upright && near(bend.x, 0, kSameUv) && near(bend.y, 0, kSameUv) && sameColor(a, b) && sameColor(a, c) &&
           sameColor(a, d);
}

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

PixelVertex darkened(PixelVertex corner, float keep) {
    if (keep < 1)
        for (int channel = 0; channel < 3; ++channel)
            corner.rgba[channel] = static_cast<uint8_t>(std::lround(static_cast<float>(corner.rgba[channel]) * keep));
    return corner;
}

/// The parts of `whole` outside `hole`, some of them empty: a band below, a band above, and what is left and right
/// between them.
std::array<Rect, 4> without(const Rect& whole, const Rect& hole) {
    const Rect middle = whole.intersection(hole);
    return {Rect{whole.min, {whole.max.x, middle.min.y}},
            {{whole.min.x, middle.max.y}, whole.max},
            {{whole.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
            {{middle.max.x, middle.min.y}, {whole.max.x, middle.max.y}}};
}

} // namespace

void DrawList::begin(const Rect& pixels) {
    window = currentClip = pixels;
    currentTexture = nullptr;
    open = false;
    vertices.clear();
    indices.clear();
    shapes.clear();
    batches.clear();
    veils.clear();
    covers.clear();
    cost = {};
}

void DrawList::clip(const Rect& pixels) {
    open = false;
    currentClip = pixels;
}

void DrawList::use(const Texture* texture) {
    if (texture != currentTexture)
        open = false;
    currentTexture = texture;
}

void DrawList::close(bool texelsAreOpaque) {
    if (open)
        batches.back().texelsAreOpaque = texelsAreOpaque;
    open = false;
}

void DrawList::add(std::span<const PixelVertex> corners, std::span<const int> order) {
    if (corners.empty() || order.empty())
        return;
    if (!open)
        batches.push_back(
            {.texture = currentTexture, .clip = currentClip, .firstShape = static_cast<int>(shapes.size())});
    open = true;
    Batch& batch = batches.back();
    ++batch.shapeCount;

    Rect bounds{corners.front().position, corners.front().position};
    for (const PixelVertex& corner : corners) {
        bounds = bounds.including(corner.position);
        batch.translucent |= corner.rgba[3] < 255;
    }
    shapes.push_back({.firstVertex = static_cast<int>(vertices.size()),
                      .vertexCount = static_cast<int>(corners.size()),
                      .firstIndex = static_cast<int>(indices.size()),
                      .indexCount = static_cast<int>(order.size()),
                      .pixels = bounds.intersection(currentClip),
                      .divisible = divisibleQuad(corners, order)});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), order.begin(), order.end());
}

void DrawList::veil(float opacity) {
    veils.push_back({.above = static_cast<int>(shapes.size()), .keep = 1 - std::clamp(opacity, 0.0f, 1.0f)});
}

void DrawList::findCovers() {
    for (const Batch& batch : batches) {
        if (batch.blends())
            continue;
        for (int index = batch.firstShape; index < batch.firstShape + batch.shapeCount; ++index) {
            const Shape& shape = shapes[index];
            const Rect trusted = shape.pixels.grown(-kCoverMarginPixels);
            if (shape.divisible && area(trusted) > kLargeAreaPixels)
                covers.push_back({index, trusted});
        }
    }
}

void DrawList::submit(SDL_Renderer* renderer) {
    open = false;
    if (skipsHidden)
        findCovers();

    // How much of its colour each shape keeps under the veils above it.
    keepUnder.assign(veils.size() + 1, 1.0f);
    for (size_t veil = veils.size(); veil-- > 0;)
        keepUnder[veil] = keepUnder[veil + 1] * veils[veil].keep;

    size_t nextVeil = 0;
    size_t firstCoverAbove = 0;
    const Batch* previous = nullptr;
    for (const Batch& batch : batches) {
        outVertices.clear();
        outIndices.clear();
        batchPixels = 0;
        for (int index = batch.firstShape; index < batch.firstShape + batch.shapeCount; ++index) {
            const Shape& shape = shapes[index];
            while (nextVeil < veils.size() && veils[nextVeil].above <= index)
                ++nextVeil;
            while (firstCoverAbove < covers.size() && covers[firstCoverAbove].shape <= index)
                ++firstCoverAbove;
            const float keep = keepUnder[nextVeil];
            if (shape.pixels.empty() || keep * 255 < 0.5f)
                continue;

            const Cover* largest = nullptr;
            float largestOverlap = kLargeAreaPixels;
            bool hidden = false;
            for (size_t cover = firstCoverAbove; cover < covers.size() && !hidden; ++cover) {
                hidden = inside(shape.pixels, covers[cover].pixels);
                const float overlap = area(shape.pixels.intersection(covers[cover].pixels));
                if (shape.divisible && overlap > largestOverlap) {
                    largest = &covers[cover];
                    largestOverlap = overlap;
                }
            }
            if (hidden)
                continue;
            if (largest == nullptr) {
                emit(shape, keep);
                continue;
            }
            for (const Rect& part : without(shape.pixels, largest->pixels))
                if (!part.empty())
                    emitPart(shape, part, keep);
        }
        if (!outIndices.empty()) {
            send(renderer, batch, previous);
            previous = &batch;
        }
    }
}

void DrawList::emit(const Shape& shape, float keep) {
    if (shape.divisible) {
        batchPixels += area(shape.pixels);
    } else {
        for (int index = shape.firstIndex; index + 2 < shape.firstIndex + shape.indexCount; index += 3) {
            const auto corner = [&](int at) { return vertices[shape.firstVertex + indices[at]].position; };
            batchPixels += triangleArea(corner(index), corner(index + 1), corner(index + 2));
        }
    }
    const int first = static_cast<int>(outVertices.size());
    for (int index = shape.firstIndex; index < shape.firstIndex + shape.indexCount; ++index)
        outIndices.push_back(first + indices[index]);
    for (int index = shape.firstVertex; index < shape.firstVertex + shape.vertexCount; ++index)
        outVertices.push_back(darkened(vertices[index], keep));
}

void DrawList::emitPart(const Shape& shape, const Rect& part, float keep) {
    // The picture is laid flat, so a point's place in it follows from its place along two sides of the rectangle.
    const PixelVertex& origin = vertices[shape.firstVertex];
    const PixelVertex& along = vertices[shape.firstVertex + 1];
    const PixelVertex& across = vertices[shape.firstVertex + 3];
    const Vec2 side1 = along.position - origin.position;
    const Vec2 side2 = across.position - origin.position;
    const float determinant = side1.x * side2.y - side1.y * side2.x;
    if (determinant == 0)
        return;
    const auto cornerAt = [&](Vec2 point) {
        const Vec2 offset = point - origin.position;
        const float s = (offset.x * side2.y - offset.y * side2.x) / determinant;
        const float t = (side1.x * offset.y - side1.y * offset.x) / determinant;
        PixelVertex corner = origin;
        corner.position = point;
        corner.uv = origin.uv + (along.uv - origin.uv) * s + (across.uv - origin.uv) * t;
        return corner;
    };
    batchPixels += area(part);
    const int first = static_cast<int>(outVertices.size());
    for (const int index : kQuadOrder)
        outIndices.push_back(first + index);
    for (const Vec2 point : {part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}})
        outVertices.push_back(darkened(cornerAt(point), keep));
}

void DrawList::send(SDL_Renderer* renderer, const Batch& batch, const Batch* previous) {
    if (!previous || previous->clip != batch.clip) {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        const SDL_Rect area{whole(batch.clip.min.x), whole(batch.clip.min.y), whole(batch.clip.size().x),
                            whole(batch.clip.size().y)};
        SDL_RenderSetClipRect(renderer, batch.clip == window ? nullptr : &area);
    }

    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode blend = batch.blends() ? premultiplied : SDL_BLENDMODE_NONE;
    SDL_Texture* texture = batch.texture ? batch.texture->handle() : nullptr;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

    constexpr int kStride = sizeof(PixelVertex);
    const PixelVertex& first = outVertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(first.rgba),
                          kStride, &first.uv.x, kStride, static_cast<int>(outVertices.size()), outIndices.data(),
                          static_cast<int>(outIndices.size()), sizeof(int));

    (batch.blends() ? cost.blended : cost.opaque) += batchPixels / area(window);
    ++cost.calls;
    cost.triangles += static_cast<int>(outIndices.size() / 3);
}

} // namespace spotkick
