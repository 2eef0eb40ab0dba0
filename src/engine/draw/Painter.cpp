/*
 * Turns the scene tree into batches of pixel triangles in a draw list, then submits the list to
 * SDL. A frame is walked once to find the pictures that are not loaded and, if there were some,
 * walked again with them in place. On the way down the tree, each node narrows a shared state of
 * transform, clip, opacity and grey, and puts it back when its children are done. A batch lasts
 * until the texture or the clip changes, so components choose a texture before they add triangles.
 */
#include "engine/draw/Painter.h"

#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextPictures.h"

#include <SDL_render.h>
#include <cmath>

namespace spotkick {
namespace {

constexpr float kLargeAreaPixels = 128 * 128;
// How far an axis may lean, in pixels for each unit: an edge 1000 units long may be off by a tenth
// of a pixel.
constexpr float kUpright = 1e-4f;

// Rounds to the nearest step, so 0.5 gives 128. What lies outside 0 to 1 is clamped first, since
// the cast would wrap it.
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

} // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer(renderer),
      textures(renderer),
      white(renderer, {1, 1, {255, 255, 255, 255}}),
      atlas(std::make_unique<GlyphAtlas>(renderer)),
      texts(std::make_unique<TextPictures>(renderer)) {}

Painter::~Painter() = default;

void Painter::drawStage(const Stage& stage) {
    const Vec2 window = stage.windowSize();
    const float zoom = window.x / stage.root().size().x;
    this->window = {{}, window};

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    textures.fitWindow(zoom);
    // The pictures that the frame lacks are found as it is gathered, loaded together, and the frame gathered again.
    textures.gatherMissing(true);
    record(stage, zoom);
    textures.gatherMissing(false);
    if (textures.loadGathered())
        record(stage, zoom);
    list.submit(renderer);

    // The caches may free textures from here on, so no pointer to one is carried into the next
    // frame.
    batchTexture = nullptr;
    textures.trim();
    atlas->trim();
    texts->trim();
}

void Painter::record(const Stage& stage, float zoom) {
    const Vec2 size = window.size();
    // Puts the origin in the middle of the window and turns y over, since SDL counts it downwards.
    // In a window of 800 by 600 with a zoom of 2 and a camera that changes nothing, (10, 10) lands
    // on pixel (420, 280).
    state = {.toPixels = Transform::from(size / 2, 0, {zoom, -zoom}) * stage.camera, .clip = window};
    batchTexture = nullptr;
    list.begin(window);
    drawNode(stage.root());
    flush();
}

void Painter::drawNode(const Node& node) {
    // Leaves out the whole subtree, so pictures in it are not loaded either.
    if (!node.activeSelf() || node.opacity <= 0)
        return;
    const State outer = state;
    state.toPixels = state.toPixels * node.localTransform();
    // The shift keeps the centre where it is: with a squash of 0.8, a centre at 10 goes to 10 *
    // 0.2 + 10 * 0.8 = 10.
    if (node.squash != 1)
        state.toPixels =
            state.toPixels * Transform::from(node.rect().centre() * (1 - node.squash), 0, Vec2::all(node.squash));
    // Opacities multiply down the tree, so 0.5 inside 0.5 shows a quarter. One above 1 counts as 1
    // and cannot undo a parent's fading.
    state.opacity *= std::min(node.opacity, 1.0f);
    state.grey |= node.grey;

    for (const auto& component : node.components())
        if (component->running())
            component->draw(*this);

    // Comes after the node's own components, which its clip therefore does not cut. The clip is an
    // upright rectangle of pixels, so a turned node clips to its bounds, and a nested clip can
    // only shrink the outer one.
    if (node.clips)
        setClip(state.toPixels.bounds(node.rect()).intersection(state.clip));
    if (!state.clip.empty())
        for (const auto& child : node.ownedChildren())
            drawNode(*child);
    // Restoring the state alone would leave the list with the inner clip and the children's last
    // batch open.
    if (node.clips)
        setClip(outer.clip);
    state = outer;
}

void Painter::setClip(const Rect& pixels) {
    // The triangles gathered so far belong to the old clip, so their batch is closed before it
    // changes.
    flush();
    state.clip = pixels;
    list.clip(pixels);
}

float Painter::pixelsPerUnit() const {
    return largestScale(state.toPixels);
}

void Painter::use(const PictureRef& picture, float unitsPerTexel, PictureVariant variant) {
    if (state.grey && variant == PictureVariant::Plain)
        variant = PictureVariant::Grey;
    // The last argument is pixels per texel, from which the cache picks a level. While missing
    // pictures are being gathered the cache may return null; plain white then stands in, and the
    // frame is recorded again once they are loaded.
    const Texture* texture = picture ? textures.get(picture, variant, unitsPerTexel * pixelsPerUnit()) : nullptr;
    use(texture ? *texture : white);
}

void Painter::use(const Texture& texture) {
    // Closes the batch while batchTexture still names the old texture, because flush() reads its
    // opaque flag.
    if (&texture != batchTexture)
        flush();
    batchTexture = &texture;
    list.use(&texture == &white ? nullptr : &texture);
}

void Painter::quad(const Rect& area, const Rect& uv, Color color, const Transform& placement) {
    static constexpr int kOrder[] = {0, 1, 2, 0, 2, 3};
    // A veil adds no triangles. Its opacity is worked out here because triangles(), which would
    // apply the node's, is skipped.
    if (list.skipsHidden && isVeil(area, placement, color))
        return list.veil(std::min(color.a, 1.0f) * state.opacity);
    const auto corner = [&](Vec2 at) { return Vertex{placement * area.at(at), uv.at(at), color}; };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    triangles(corners, kOrder);
}

bool Painter::isVeil(const Rect& area, const Transform& placement, Color color) const {
    const Transform toPixels = state.toPixels * placement;
    const bool upright = std::abs(toPixels.xAxis.y) < kUpright && std::abs(toPixels.yAxis.x) < kUpright;
    // Bounds equal the area itself only when it is upright, which is why a turned one is refused.
    // The rectangle may reach past the window, as long as their intersection is the whole window.
    const Rect covered = toPixels.bounds(area);
    return batchTexture == &white && !additive && color.r == 0 && color.g == 0 && color.b == 0 && upright &&
           state.clip == window && covered.intersection(window) == window;
}

// Needs a use() beforehand, as it reads batchTexture. At one pixel per unit, 200 by 100 is 20000
// pixels and passes the limit of 16384, while 100 by 100 does not. The first flush keeps earlier
// triangles out of the call, and the second closes it by the opacity of the middle instead of the
// whole picture.
void Painter::frameMiddle(const Rect& area, const Rect& uv, Color color) {
    const Vec2 pixels = area.size() * pixelsPerUnit();
    const bool worthACall = batchTexture->opaqueMiddle && pixels.x * pixels.y > kLargeAreaPixels;
    if (worthACall)
        flush();
    quad(area, uv, color);
    if (worthACall)
        flush(batchTexture->opaqueMiddle);
}

// The picture must not be null, since its size is read first. A sprite out of sight returns before
// use(), so it neither loads its picture nor marks it as drawn in this frame.
void Painter::sprite(const PictureRef& picture, const Transform& placement, Color color) {
    const Rect area = Rect::around({}, picture->size);
    if (color.a <= 0 || !sees(placement.bounds(area)))
        return;
    use(picture, largestScale(placement));
    quad(area, kWholePicture, color, placement);
}

// Turns corners into what SDL takes: window pixels, v counted from the top, and colour multiplied
// by opacity. Orange (1, 0.5, 0) at half opacity becomes the bytes 128, 64, 0, 128, or 128, 64, 0,
// 0 when additive.
void Painter::triangles(std::span<const Vertex> given, std::span<const int> order) {
    corners.clear();
    for (const Vertex& corner : given) {
        const Color color = state.grey ? withoutHue(corner.color) : corner.color;
        const float alpha = std::min(color.a, 1.0f) * state.opacity;
        // Premultiplied colour that covers nothing is added, so both kinds of blending share a batch.
        const float cover = additive ? 0 : alpha;
        corners.push_back({state.toPixels * corner.position,
                           {std::clamp(corner.uv.x, 0.0f, 1.0f), std::clamp(1 - corner.uv.y, 0.0f, 1.0f)},
                           {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(cover)}});
    }
    list.add(corners, order);
}

} // namespace spotkick
