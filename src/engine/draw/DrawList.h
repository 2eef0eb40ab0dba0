#pragma once

#include "core/Rect.h"
#include "engine/draw/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;

namespace spotkick {

/// A corner of a triangle in window pixels, with premultiplied colour.
struct PixelVertex {
    Vec2 position;
    Vec2 uv;
    uint8_t rgba[4];
};

/// What the painter sends to the graphics card in a frame, gathered first so that what cannot be seen is left out.
///
/// In software a frame costs what its pixels cost, so three things are drawn more cheaply than they are given. What a
/// later opaque rectangle covers is not drawn, or only the part of it that shows. A black layer over the whole window,
/// such as the dim behind a dialog, darkens the colours of what lies below instead of being blended over it. And what
/// lies below the lowest such layer is kept as one picture once it has been given the same for two frames, until it
/// changes. All three give the same pixels as drawing everything in turn.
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
        /// Round all its shapes.
        Rect pixels;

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

    /// What is remembered of the shapes below the lowest veil from one frame to the next.
    struct Layer {
        /// What must stay the same for a shape to be taken for the same one in the next frame.
        struct Form {
            uint64_t texture = 0;
            Rect clip;
            bool blends = false;
            int vertexCount = 0;
            int indexCount = 0;
            bool operator==(const Form&) const = default;
        };
        struct Part {
            Form form;
            int firstVertex = 0;
            int firstIndex = 0;
            /// All that it has covered since it was last quiet.
            Rect reach;
            /// Frames since it last changed, up to the number after which it counts as quiet.
            int quietFrames = 0;
            /// It is quiet, and so is everything that it lies over.
            bool steady = false;
            bool inPicture = false;
        };
        std::vector<Part> parts;
        std::vector<PixelVertex> vertices;
        std::vector<int> indices;
        float keep = 1;
        /// Frames in which the steady parts stayed the same.
        int settledFrames = 0;
        /// The picture shows what is no longer steady, or no longer there.
        bool pictureIsStale = true;
    };

    void findCovers();
    /// Puts each batch with an earlier one of the same texture, clip and blending when nothing drawn between them
    /// overlaps it, so that both are drawn in one call.
    void groupBatches();
    /// Whether any shape of one lies over any of the other.
    bool overlap(const Batch& a, const Batch& b) const;
    /// Draws the shapes marked in `chosen`, letting only those marked in `hiding` hide others.
    void draw(SDL_Renderer* renderer, std::span<const char> chosen, std::span<const char> hiding);
    /// Draws what lies below the lowest veil and holds still from a picture kept of it, where it can, and leaves only
    /// the rest in `chosen`.
    void drawStillLayer(SDL_Renderer* renderer);
    /// Finds the shapes below `below` in those of the last frame and works out which of them are steady.
    void rememberLayer(int below);
    /// The part of the last frame's layer that the shape is taken for, if any.
    void alignLayer(int below);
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

    struct TextureCloser {
        void operator()(SDL_Texture* texture) const;
    };
    /// The first batch of each call, the batch after each in its call, and the last of each call and where it draws.
    std::vector<int> groups, nextInGroup, lastInGroup;
    std::vector<Rect> groupPixels;
    Layer layer, nextLayer;
    /// For each shape below the veil, the part of the last frame's layer that it is taken for, or -1.
    std::vector<int> formerPart;
    /// Whether each part of the last frame's layer was found again.
    std::vector<char> formerKept;
    std::vector<char> chosen, hiding;
    std::vector<Rect> moving;
    /// A picture of the steady parts of `layer`. It is kept for the next dialog until a release is asked for.
    std::unique_ptr<SDL_Texture, TextureCloser> still;
    TextureRelease release;
    bool releaseIsDue = false;
};

} // namespace spotkick
