#pragma once

#include "core/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;

namespace spotkick {

class Texture;

/// A corner of a triangle in window pixels, with premultiplied colour.
struct PixelVertex {
    Vec2 position;
    Vec2 uv;
    uint8_t rgba[4];
};

/// What the painter sends to the graphics card in a frame, gathered first so that what cannot be seen is left out.
///
/// In software a frame costs what its pixels cost, so two things are drawn more cheaply than they are given. What a
/// later opaque rectangle covers is not drawn, or only the part of it that shows. A black layer over the whole window,
/// such as the dim behind a dialog, darkens the colours of what lies below instead of being blended over it.
/// Both give the same pixels as drawing everything in turn.
class DrawList {
public:
    /// Whether hidden and dimmed pixels are drawn more cheaply. Off, everything is drawn as it was given.
    bool skipsHidden = true;

    /// Starts a frame, with nothing clipped inside `window`.
    void begin(const Rect& window);
    /// What follows is clipped to `pixels`.
    void clip(const Rect& pixels);
    /// What follows takes its colours from `texture`, or from nothing but its corners for none.
    void use(const Texture* texture);
    /// Ends the current batch. `texelsAreOpaque` says whether the part of the texture that it drew lets nothing
    /// through.
    void close(bool texelsAreOpaque);
    /// Triangles in the current texture and clip; `order` counts from the first of `corners`.
    void add(std::span<const PixelVertex> corners, std::span<const int> order);
    /// Black of `opacity` over the whole window.
    void veil(float opacity);
    /// Sends all that can be seen.
    void submit(SDL_Renderer* renderer);

    /// What the last frame asked of the graphics card, in windows full of pixels.
    struct Cost {
        float blended = 0;
        float opaque = 0;
        int calls = 0;
        int triangles = 0;
    };
    const Cost& lastCost() const { return cost; }

private:
    /// The triangles of one call to `add`.
    struct Shape {
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        /// The smallest upright rectangle of pixels round them, within their clip.
        Rect pixels;
        /// An upright rectangle of one colour whose picture is not bent, so that any part of it can be drawn alone.
        bool divisible = false;
    };
    /// Shapes that share a texture, a clip and a way of blending.
    struct Batch {
        const Texture* texture = nullptr;
        bool texelsAreOpaque = true;
        bool translucent = false;
        Rect clip;
        int firstShape = 0;
        int shapeCount = 0;

        bool blends() const { return translucent || !texelsAreOpaque; }
    };
    struct Veil {
        /// The first shape that lies above it.
        int above = 0;
        float keep = 1;
    };
    /// What an opaque shape hides of all that was drawn before it.
    struct Cover {
        int shape = 0;
        Rect pixels;
    };

    void findCovers();
    void emit(const Shape& shape, float keep);
    void emitPart(const Shape& shape, const Rect& part, float keep);
    void send(SDL_Renderer* renderer, const Batch& batch, const Batch* previous);

    Rect window;
    Rect currentClip;
    const Texture* currentTexture = nullptr;
    bool open = false;
    std::vector<PixelVertex> vertices;
    std::vector<int> indices;
    std::vector<Shape> shapes;
    std::vector<Batch> batches;
    std::vector<Veil> veils;
    std::vector<Cover> covers;
    /// How much of its colour a shape keeps under the veils from each one up.
    std::vector<float> keepUnder;
    std::vector<PixelVertex> outVertices;
    std::vector<int> outIndices;
    float batchPixels = 0;
    Cost cost;
};

} // namespace spotkick
