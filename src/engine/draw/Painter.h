#pragma once

#include "core/Transform.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/TextureCache.h"

#include <span>

namespace spotkick {

class GlyphAtlas;
class TextPictures;
class Node;
class Stage;

/// A corner of a triangle, in the space of the node being drawn. `uv` runs from (0, 0) at the picture's lower left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Draws the scene tree, gathering the triangles that share a texture into one call.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    void drawStage(const Stage& stage);

    /// Whether what follows adds light instead of covering.
    bool additive = false;

    /// Takes a picture, or plain colour for none, for what follows. `unitsPerTexel` is how large it will be drawn.
    void use(const PictureRef& picture, float unitsPerTexel = 1, PictureVariant variant = PictureVariant::Plain);
    void use(const Texture& texture);
    void quad(const Rect& area, const Rect& uv, Color color, const Transform& placement = {});
    /// As `quad`. A large and opaque one gets a call of its own, without blending, so that what it hides costs little.
    void frameMiddle(const Rect& area, const Rect& uv, Color color);
    void triangles(std::span<const Vertex> corners, std::span<const int> order);
    /// A whole picture at its own size, centred on the origin of `placement`.
    void sprite(const PictureRef& picture, const Transform& placement, Color color = {});

    /// False when nothing inside `area` could be seen.
    bool sees(const Rect& area) const { return !state.toPixels.bounds(area).intersection(state.clip).empty(); }
    float pixelsPerUnit() const;
    GlyphAtlas& glyphs() const { return *atlas; }
    TextPictures& textPictures() const { return *texts; }
    /// Whether what is drawn now loses its colour.
    bool greying() const { return state.grey; }
    DrawList& drawList() { return list; }

private:
    struct State {
        Transform toPixels;
        Rect clip;
        float opacity = 1;
        bool grey = false;
    };
    /// Gathers the frame in the draw list.
    void record(const Stage& stage, float zoom);
    void drawNode(const Node& node);
    void setClip(const Rect& pixels);
    void flush() { flush(batchTexture && batchTexture->opaque); }
    void flush(bool texelsAreOpaque) { list.close(texelsAreOpaque); }
    /// Black over the whole window and outside any clip, which the list can fold into what lies below.
    bool isVeil(const Rect& area, const Transform& placement, Color color) const;

    SDL_Renderer* renderer;
    TextureCache textures;
    Texture white;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<TextPictures> texts;
    State state;
    Rect window;
    const Texture* batchTexture = nullptr;
    DrawList list;
    std::vector<PixelVertex> corners;
};

} // namespace spotkick
