#include "engine/draw/Painter.h"

#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"

#include <SDL_render.h>
#include <cmath>

namespace spotkick {
namespace {

constexpr float kLargeAreaPixels = 128 * 128;

uint8_t toByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

Color withoutHue(Color color) {
    const float light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {light, light, light, color.a};
}

float largestScale(const Transform& transform) {
    return std::max(transform.xAxis.length(), transform.yAxis.length());
}

SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

} // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer(renderer),
      textures(renderer),
      white(renderer, {1, 1, {255, 255, 255, 255}}),
      atlas(std::make_unique<GlyphAtlas>(renderer)) {}

Painter::~Painter() = default;

void Painter::drawStage(const Stage& stage) {
    const Vec2 window = stage.windowSize();
    const float zoom = window.x / stage.root().size().x;
    state = {.toPixels = Transform::from(window / 2, 0, {zoom, -zoom}) * stage.camera, .clip = {{}, window}};

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    drawNode(stage.root());
    flush();

    batchTexture = nullptr;
    textures.trim();
    atlas->trim();
}

void Painter::drawNode(const Node& node) {
    if (!node.activeSelf() || node.opacity <= 0)
        return;
    const State outer = state;
    state.toPixels = state.toPixels * node.localTransform();
    if (node.squash != 1)
        state.toPixels =
            state.toPixels * Transform::from(node.rect().centre() * (1 - node.squash), 0, Vec2::all(node.squash));
    state.opacity *= std::min(node.opacity, 1.0f);
    state.grey |= node.grey;

    for (const auto& component : node.components())
        if (component->running())
            component->draw(*this);

    if (node.clips)
        setClip(state.toPixels.bounds(node.rect()).intersection(state.clip));
    if (!state.clip.empty())
        for (const auto& child : node.ownedChildren())
            drawNode(*child);
    if (node.clips)
        setClip(outer.clip);
    state = outer;
}

void Painter::setClip(const Rect& pixels) {
    flush();
    state.clip = pixels;
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect area{whole(pixels.min.x), whole(pixels.min.y), whole(pixels.size().x), whole(pixels.size().y)};
    if (!pixels.empty())
        SDL_RenderSetClipRect(renderer, &area);
}

float Painter::pixelsPerUnit() const {
    return largestScale(state.toPixels);
}

void Painter::use(const PictureRef& picture, float unitsPerTexel, PictureVariant variant) {
    if (state.grey && variant == PictureVariant::Plain)
        variant = PictureVariant::Grey;
    const Texture* texture = picture ? textures.get(picture, variant, unitsPerTexel * pixelsPerUnit()) : nullptr;
    use(texture ? *texture : white);
}

void Painter::use(const Texture& texture) {
    if (&texture != batchTexture)
        flush();
    batchTexture = &texture;
}

void Painter::quad(const Rect& area, const Rect& uv, Color color, const Transform& placement) {
    static constexpr int kOrder[] = {0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vec2 at) { return Vertex{placement * area.at(at), uv.at(at), color}; };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    triangles(corners, kOrder);
}

void Painter::frameMiddle(const Rect& area, const Rect& uv, Color color) {
    const Vec2 pixels = area.size() * pixelsPerUnit();
    const bool worthACall = batchTexture->opaqueMiddle && pixels.x * pixels.y > kLargeAreaPixels;
    if (worthACall)
        flush();
    quad(area, uv, color);
    if (worthACall)
        flush(batchTexture->opaqueMiddle);
}

void Painter::sprite(const PictureRef& picture, const Transform& placement, Color color) {
    const Rect area = Rect::around({}, picture->size);
    if (color.a <= 0 || !sees(placement.bounds(area)))
        return;
    use(picture, largestScale(placement));
    quad(area, kWholePicture, color, placement);
}

void Painter::triangles(std::span<const Vertex> corners, std::span<const int> order) {
    const int first = static_cast<int>(vertices.size());
    for (const int index : order)
        indices.push_back(first + index);
    for (const Vertex& corner : corners) {
        const Color color = state.grey ? withoutHue(corner.color) : corner.color;
        const float alpha = std::min(color.a, 1.0f) * state.opacity;
        // Premultiplied colour that covers nothing is added, so both kinds of blending share a batch.
        const float cover = additive ? 0 : alpha;
        batchTranslucent |= cover < 1;
        vertices.push_back(
            {state.toPixels * corner.position,
             {std::clamp(corner.uv.x, 0.0f, 1.0f), std::clamp(1 - corner.uv.y, 0.0f, 1.0f)},
             {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(cover)}});
    }
}

void Painter::flush(bool texelsAreOpaque) {
    if (!indices.empty()) {
        const SDL_BlendMode blend = batchTranslucent || !texelsAreOpaque ? premultipliedBlend() : SDL_BLENDMODE_NONE;
        SDL_Texture* texture = batchTexture == &white ? nullptr : batchTexture->handle();
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        constexpr int kStride = sizeof(PixelVertex);
        const PixelVertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.rgba), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
    }
    vertices.clear();
    indices.clear();
    batchTranslucent = false;
}

} // namespace spotkick
