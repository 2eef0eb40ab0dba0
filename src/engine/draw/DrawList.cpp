/*
 * Collects a frame's shapes and sends them to SDL in few calls with little overdraw. After
 * begin(), shapes gather in batches of one texture and clip, and veils note how many shapes lie
 * below them. submit() finds opaque covers, works out the darkening, groups batches that may be
 * drawn together, and draws what is not hidden. What lies below the first veil is compared with
 * the frame before, and its unmoving parts may come from a stored picture. That comparison and the
 * picture outlive begin(); the other lists are rebuilt for each frame.
 */
#include "engine/draw/DrawList.h"

#include <SDL_render.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>

namespace spotkick {
namespace {

/// A picture of what lies below a veil is kept only when what it shows is given in more than this many windows of
/// pixels, since drawing the picture costs one.
constexpr float kStillWindows = 1.5f;
/// Frames for which a part of what lies below a veil must stay as it was to be drawn from the picture of it.
constexpr int kQuietFrames = 30;
/// Parts that must agree for two frames to be taken to agree again after some came or went, and how many may.
constexpr size_t kAgreeingParts = 3;
constexpr size_t kPartsToSkip = 16;
/// How far back a batch may look for one of its kind to be drawn with.
constexpr size_t kGroupsToLookBack = 160;
/// Below this many pixels a cover is not worth looking for, nor a part worth cutting away.
constexpr float kLargeAreaPixels = 128 * 128;
/// How far a cover is trusted inside its edges, where rounding of the clip may leave pixels of what lies below.
constexpr float kCoverMarginPixels = 1;
constexpr float kSamePosition = 1e-3f;
constexpr float kSameUv = 1e-5f;
// Two triangles sharing the diagonal from corner 0 to corner 2, so corners 1 and 3 are the
// neighbours of corner 0. emitPart() relies on that.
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
    // The first side may run along x or along y, so both ways round are tried.
    const bool upright = (level(a, b, true) && level(d, c, true) && level(a, d, false) && level(b, c, false)) ||
                         (level(a, b, false) && level(d, c, false) && level(a, d, true) && level(b, c, true));
    // The sums of opposite corners agree when the picture is laid on without a bend: (0,0), (1,0),
    // (1,1), (0,1) give (1,1) - (1,1) = 0. Only then can emitPart() work out the middle from three
    // corners.
    const Vec2 bend = a.uv + c.uv - b.uv - d.uv;
    return upright && near(bend.x, 0, kSameUv) && near(bend.y, 0, kSameUv) && sameColor(a, b) && sameColor(a, c) &&
           sameColor(a, d);
}

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

/// The smallest rectangle round both.
Rect hull(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    return a.including(b.min).including(b.max);
}

PixelVertex darkened(PixelVertex corner, float keep) {
    // A channel of 200 with keep 0.5 becomes 100. Alpha stays as it is, so what lies below,
    // darkened in its own turn, shows through in the same measure.
    if (keep < 1)
        for (int channel = 0; channel < 3; ++channel)
            corner.rgba[channel] = static_cast<uint8_t>(std::lround(static_cast<float>(corner.rgba[channel]) * keep));
    return corner;
}

/// The parts of `whole` outside `hole`, some of them empty: a band below, a band above, and what is left and right
/// between them.
std::array<Rect, 4> without(const Rect& whole, const Rect& hole) {
    // The hole must overlap the whole, as the callers make sure. With a whole from 0 to 10 and a
    // hole from 2 to 4 both ways, the bands are y 0 to 2 and y 4 to 10, and the sides, between y 2
    // and 4, are x 0 to 2 and x 4 to 10.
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
    // A new clip ends the batch even if it equals the old one, while use() ends it only for a
    // different texture; groupBatches() can bring such batches together again.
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
    // Since shapes are only ever appended, a batch is a run of consecutive shapes and needs just
    // its first index and a count.
    if (!open)
        batches.push_back(
            {.texture = currentTexture, .clip = currentClip, .firstShape = static_cast<int>(shapes.size())});
    open = true;
    Batch& batch = batches.back();
    ++batch.shapeCount;

    Rect bounds{corners.front().position, corners.front().position};
    for (const PixelVertex& corner : corners) {
        bounds = bounds.including(corner.position);
        // One corner that is not fully opaque marks the whole batch.
        batch.translucent |= corner.rgba[3] < 255;
    }
    batch.pixels = hull(batch.pixels, bounds.intersection(currentClip));
    shapes.push_back({.firstVertex = static_cast<int>(vertices.size()),
                      .vertexCount = static_cast<int>(corners.size()),
                      .firstIndex = static_cast<int>(indices.size()),
                      .indexCount = static_cast<int>(order.size()),
                      .pixels = bounds.intersection(currentClip),
                      .divisible = divisibleQuad(corners, order)});
    // Indices are stored as given, counted from the shape's own first corner. emit() shifts them,
    // and rememberLayer() can compare them wherever the shape lies in the list.
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), order.begin(), order.end());
}

void DrawList::veil(float opacity) {
    // The veil darkens the shapes with an index below `above`; an opacity of 0.6 leaves them 0.4
    // of their colour. The open batch is not ended, so a batch can have shapes on both sides of a
    // veil.
    veils.push_back({.above = static_cast<int>(shapes.size()), .keep = 1 - std::clamp(opacity, 0.0f, 1.0f)});
}

// Covers come out in ascending order of shape, which the binary search in draw() needs. Only large
// upright rectangles in batches that do not blend qualify.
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
    // Going from the top veil down multiplies up the veils above: keeps of 0.5 and 0.8 give 0.4,
    // 0.8 and 1, the last for shapes above both.
    for (size_t veil = veils.size(); veil-- > 0;)
        keepUnder[veil] = keepUnder[veil + 1] * veils[veil].keep;

    if (skipsHidden) {
        groupBatches();
    } else {
        // Without grouping each batch is a group of its own, in the order it was added.
        groups.resize(batches.size());
        std::iota(groups.begin(), groups.end(), 0);
        nextInGroup.assign(batches.size(), -1);
    }
    chosen.assign(shapes.size(), 1);
    if (skipsHidden)
        drawStillLayer(renderer);
    // drawStillLayer() may have left its own selection here. Now all covers count, even those in
    // the picture: a steady part does not overlap a moving one below it, so it cannot wrongly hide
    // one.
    hiding.assign(shapes.size(), 1);
    draw(renderer, chosen, hiding);
}

bool DrawList::overlap(const Batch& a, const Batch& b) const {
    if (a.pixels.intersection(b.pixels).empty())
        return false;
    const auto shapesOf = [this](const Batch& batch) {
        return std::span(shapes).subspan(batch.firstShape, batch.shapeCount);
    };
    // The bounds of two batches may meet where none of their shapes do, so the shapes are compared
    // before the batches are said to overlap.
    for (const Shape& one : shapesOf(a))
        if (!one.pixels.intersection(b.pixels).empty())
            for (const Shape& other : shapesOf(b))
                if (!one.pixels.intersection(other.pixels).empty())
                    return true;
    return false;
}

// Looks back from the newest group for one with the same texture, clip and blending, and stops at
// a group the batch overlaps, since joining an earlier one would put the batch beneath it. With
// batches A, B, C, where A and C are alike, C joins A only if it does not touch B.
void DrawList::groupBatches() {
    groups.clear();
    nextInGroup.assign(batches.size(), -1);
    lastInGroup.clear();
    groupPixels.clear();
    size_t firstOpen = 0;
    size_t veilsBelow = 0;
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        // Nothing moves across a veil, which lies over everything.
        const auto veilsUnder = [this](int shape) {
            // Counts the veils that lie below a shape: for a veil with `above` 5, shape 4 gives 0
            // and shape 5 gives 1.
            return static_cast<size_t>(std::ranges::upper_bound(veils, shape, {}, &Veil::above) - veils.begin());
        };
        // A batch that begins past a veil, or reaches across one, may not join earlier groups.
        // Later batches may join it if they lie above the same veils as its last shape.
        if (veilsUnder(batch.firstShape + batch.shapeCount - 1) != veilsBelow ||
            veilsUnder(batch.firstShape) != veilsBelow) {
            firstOpen = groups.size();
            veilsBelow = veilsUnder(batch.firstShape + batch.shapeCount - 1);
        }
        size_t joined = groups.size();
        for (size_t group = groups.size();
             group-- > std::max(firstOpen, groups.size() - std::min(groups.size(), kGroupsToLookBack));) {
            const Batch& first = batches[groups[group]];
            if (first.texture == batch.texture && first.clip == batch.clip && first.blends() == batch.blends()) {
                joined = group;
                break;
            }
            const auto overlaps = [this, &batch](int member) {
                // Members form a chain of batch indices that ends in -1, with its head in
                // `groups`.
                for (; member >= 0; member = nextInGroup[member])
                    if (overlap(batches[member], batch))
                        return true;
                return false;
            };
            // The bounds of the whole group are tested first, which spares most walks along the
            // chain when groups lie apart.
            if (!groupPixels[group].intersection(batch.pixels).empty() && overlaps(groups[group]))
                break;
        }
        if (joined == groups.size()) {
            groups.push_back(static_cast<int>(index));
            lastInGroup.push_back(static_cast<int>(index));
            groupPixels.push_back(batch.pixels);
        } else {
            // Appending at the end keeps the members in the order they were added, so they may
            // overlap one another.
            nextInGroup[lastInGroup[joined]] = static_cast<int>(index);
            lastInGroup[joined] = static_cast<int>(index);
            groupPixels[joined] = hull(groupPixels[joined], batch.pixels);
        }
    }
}

void DrawList::draw(SDL_Renderer* renderer, std::span<const char> chosen, std::span<const char> hiding) {
    const Batch* previous = nullptr;
    for (const int head : groups) {
        outVertices.clear();
        outIndices.clear();
        batchPixels = 0;
        for (int member = head; member >= 0; member = nextInGroup[member]) {
            const Batch& batch = batches[member];
            for (int index = batch.firstShape; index < batch.firstShape + batch.shapeCount; ++index) {
                const Shape& shape = shapes[index];
                // The first veil above the shape gives the index into keepUnder; with none above,
                // that is the extra last entry, 1.
                const auto veil = std::ranges::upper_bound(veils, index, {}, &Veil::above);
                const float keep = keepUnder[veil - veils.begin()];
                // Below half a step out of 255 all colour channels would round to 0, so the shape
                // is left out.
                if (!chosen[index] || shape.pixels.empty() || keep * 255 < 0.5f)
                    continue;

                const Cover* largest = nullptr;
                // Starting from the least worthwhile area means that a smaller overlap leaves the
                // shape whole.
                float largestOverlap = kLargeAreaPixels;
                bool hidden = false;
                // The search starts after the shape itself, because only what is drawn later can
                // hide it.
                for (auto cover = std::ranges::upper_bound(covers, index, {}, &Cover::shape);
                     cover != covers.end() && !hidden; ++cover) {
                    if (!hiding[cover->shape])
                        continue;
                    // One cover must hide the shape entirely for it to be dropped; otherwise only
                    // the cover with the largest overlap is cut out, and the rest is drawn as up
                    // to four parts.
                    hidden = inside(shape.pixels, cover->pixels);
                    const float overlap = area(shape.pixels.intersection(cover->pixels));
                    if (shape.divisible && overlap > largestOverlap) {
                        largest = &*cover;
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
        }
        // A group with nothing left is not sent and does not become `previous`, which must stay
        // the batch whose clip was last set.
        if (!outIndices.empty()) {
            send(renderer, batches[head], previous);
            previous = &batches[head];
        }
    }
}

// Pairs the parts of this frame with those of the last, in order, by their form and not their
// position, so a part that moves keeps its history. With A B C D before and A C D now, B and C
// differ; skipping one old part makes C and D agree, and B is left without a partner.
void DrawList::alignLayer(int below) {
    const std::vector<Layer::Part>& before = layer.parts;
    const std::vector<Layer::Part>& now = nextLayer.parts;
    formerPart.assign(below, -1);
    const auto agree = [&](size_t old, size_t fresh) {
        for (size_t step = 0; step < kAgreeingParts; ++step)
            if (old + step >= before.size() || fresh + step >= now.size())
                return step > 0;
            else if (before[old + step].form != now[fresh + step].form)
                return false;
        return true;
    };
    size_t old = 0;
    size_t fresh = 0;
    while (old < before.size() && fresh < now.size()) {
        if (before[old].form == now[fresh].form) {
            formerPart[fresh++] = static_cast<int>(old++);
            continue;
        }
        // Parts have come or gone, as particles do: find where the two frames agree again.
        size_t skip = 1;
        for (; skip <= kPartsToSkip; ++skip) {
            if (agree(old + skip, fresh)) {
                old += skip;
                break;
            }
            if (agree(old, fresh + skip)) {
                fresh += skip;
                break;
            }
        }
        // Nothing agreed within reach, so this pair is given up: the new part keeps -1 and counts
        // as just arrived.
        if (skip > kPartsToSkip) {
            ++old;
            ++fresh;
        }
    }
}

// Needs at least one shape below the veil, because it reads the last of them. Shapes are
// consecutive over the batches, so part i describes shape i, and drawStillLayer() uses the one
// index for both.
void DrawList::rememberLayer(int below) {
    nextLayer.parts.clear();
    for (const Batch& batch : batches)
        for (int index = batch.firstShape; index < std::min(batch.firstShape + batch.shapeCount, below); ++index)
            nextLayer.parts.push_back({.form = {.texture = batch.texture ? batch.texture->version() : 0,
                                                .clip = batch.clip,
                                                .blends = batch.blends(),
                                                .vertexCount = shapes[index].vertexCount,
                                                .indexCount = shapes[index].indexCount},
                                       .firstVertex = shapes[index].firstVertex,
                                       .firstIndex = shapes[index].firstIndex,
                                       .reach = shapes[index].pixels});
    const Shape& last = shapes[below - 1];
    nextLayer.vertices.assign(vertices.begin(), vertices.begin() + last.firstVertex + last.vertexCount);
    nextLayer.indices.assign(indices.begin(), indices.begin() + last.firstIndex + last.indexCount);
    nextLayer.keep = keepUnder.front();

    // The picture holds colours already darkened, so it is no use under another keep. While a veil
    // fades, each change starts the layer anew.
    bool anew = layer.parts.empty() || nextLayer.keep != layer.keep;
    if (!anew) {
        alignLayer(below);
        // Another view altogether, rather than the same one with some parts come and gone.
        anew = std::ranges::count_if(formerPart, [](int part) { return part >= 0; }) * 2 < below;
    }
    if (anew)
        formerPart.assign(below, -1);

    // Staleness is carried over from the last frame, since drawStillLayer() may return without
    // having redrawn the picture.
    bool stale = anew || layer.pictureIsStale;
    bool settled = !anew;
    formerKept.assign(layer.parts.size(), 0);
    for (int index = 0; index < below; ++index) {
        Layer::Part& part = nextLayer.parts[index];
        if (formerPart[index] < 0) {
            // What is there when the layer is first seen is taken to stay; what comes later, to move at first.
            part.quietFrames = anew ? kQuietFrames : 0;
            continue;
        }
        const Layer::Part& former = layer.parts[formerPart[index]];
        formerKept[formerPart[index]] = 1;
        part.inPicture = former.inPicture;
        // The bytes are compared, so the least change in position, colour or picture coordinates
        // counts as movement.
        const auto same = [](const auto& now, int nowFirst, const auto& before, int beforeFirst, int count) {
            return std::memcmp(&now[nowFirst], &before[beforeFirst], count * sizeof(now[0])) == 0;
        };
        const bool moved =
            !same(nextLayer.vertices, part.firstVertex, layer.vertices, former.firstVertex, part.form.vertexCount) ||
            !same(nextLayer.indices, part.firstIndex, layer.indices, former.firstIndex, part.form.indexCount);
        part.quietFrames = moved ? 0 : std::min(former.quietFrames + 1, kQuietFrames);
        // Until a part has been quiet long enough, its reach grows to take in the places it has
        // been; after that it is only where it stands now.
        if (moved || part.quietFrames < kQuietFrames)
            part.reach = hull(former.reach, part.reach);
    }
    // A part that moves is drawn over the picture, so anything above it, wherever it has been, must be drawn after it.
    moving.clear();
    // The order is that of drawing, so `moving` holds only what lies below the part. A quiet part
    // over a moving one is itself added, and so unsettles what overlaps it further up.
    for (int index = 0; index < below; ++index) {
        Layer::Part& part = nextLayer.parts[index];
        const Rect& reach = part.reach;
        part.steady = part.quietFrames == kQuietFrames && std::ranges::none_of(moving, [&reach](const Rect& place) {
                          return !reach.intersection(place).empty();
                      });
        if (!part.steady)
            moving.push_back(reach);
        if (part.inPicture != part.steady)
            stale = true;
        // A part that stops being steady resets the settled count, so this frame is drawn without
        // the picture.
        if (formerPart[index] >= 0 && layer.parts[formerPart[index]].steady && !part.steady)
            settled = false;
    }
    // A part that has gone would otherwise remain visible in the picture.
    for (size_t old = 0; old < layer.parts.size(); ++old)
        stale |= layer.parts[old].inPicture && !formerKept[old];

    nextLayer.settledFrames = settled ? layer.settledFrames + 1 : 0;
    nextLayer.pictureIsStale = stale;
    std::swap(layer, nextLayer);
}

// Draws the steady parts as one picture and takes them out of `chosen`. On each early return
// `chosen` is untouched, and draw() then draws everything directly.
void DrawList::drawStillLayer(SDL_Renderer* renderer) {
    const int below = veils.empty() ? 0 : veils.front().above;
    // A release that falls due while shapes lie below a veil is remembered, and the texture is
    // freed once none do.
    releaseIsDue |= release.due();
    if (below == 0) {
        // Without former parts, the next veil starts with a layer seen for the first time.
        layer.parts.clear();
        if (std::exchange(releaseIsDue, false))
            still.reset();
        return;
    }
    rememberLayer(below);
    // Only what has held still for a frame is kept, and only when it costs much more than drawing its picture.
    float steadyPixels = 0;
    // Overlapping parts are each counted in full, so three layers the size of the window make
    // three windows of pixels.
    for (int index = 0; index < below; ++index)
        steadyPixels += layer.parts[index].steady ? area(shapes[index].pixels) : 0;
    if (layer.settledFrames < 1 || steadyPixels < kStillWindows * area(window))
        return;

    const SDL_Rect whole{0, 0, static_cast<int>(std::lround(window.max.x)),
                         static_cast<int>(std::lround(window.max.y))};
    int width = 0;
    int height = 0;
    if (still)
        SDL_QueryTexture(still.get(), nullptr, nullptr, &width, &height);
    // The first time, both sizes are 0 and the texture is made here, as it is whenever the
    // window's size changes.
    if (width != whole.w || height != whole.h) {
        still.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h));
        layer.pictureIsStale = true;
        if (!still)
            return;
        SDL_SetTextureBlendMode(still.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(still.get(), SDL_ScaleModeNearest);
    }
    if (layer.pictureIsStale) {
        // The target in use is put back after the picture is drawn, so this also works when the
        // frame itself goes into a texture.
        SDL_Texture* shown = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, still.get());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        hiding.assign(shapes.size(), 0);
        // Only steady parts are drawn and only they may hide others. A moving cover must not leave
        // a hole in the picture, which would show once it moved on.
        for (int index = 0; index < below; ++index)
            hiding[index] = layer.parts[index].inPicture = layer.parts[index].steady;
        draw(renderer, hiding, hiding);
        SDL_SetRenderTarget(renderer, shown);
        layer.pictureIsStale = false;
    }
    for (int index = 0; index < below; ++index)
        chosen[index] = !layer.parts[index].steady;

    // Whatever is drawn over the picture may hide some of it, as the panel of a dialog does.
    const Cover* largest = nullptr;
    for (const Cover& cover : covers)
        if (chosen[cover.shape] && (!largest || area(cover.pixels) > area(largest->pixels)))
            largest = &cover;
    // A clip left from earlier drawing would cut the copy.
    SDL_RenderSetClipRect(renderer, nullptr);
    const Rect shown = largest ? largest->pixels.intersection(window) : Rect{};
    // Without a large cover the list is the window and three empty rectangles, which the loop
    // skips.
    for (const Rect& part : area(shown) > kLargeAreaPixels ? without(window, shown) : std::array<Rect, 4>{window}) {
        if (part.empty())
            continue;
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        // Edges are rounded, not widths, so neighbouring parts meet exactly: 0 to 10.5 and 10.5 to
        // 20 become 11 and 9 pixels.
        const SDL_Rect pixels{whole(part.min.x), whole(part.min.y), whole(part.max.x) - whole(part.min.x),
                              whole(part.max.y) - whole(part.min.y)};
        SDL_RenderCopy(renderer, still.get(), &pixels, &pixels);
        cost.opaque += area(part) / area(window);
        ++cost.calls;
        cost.triangles += 2;
    }
}

void DrawList::TextureCloser::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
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
    // The shape's own indices are moved past the corners already gathered: after 4 corners, 0, 1,
    // 2 become 4, 5, 6.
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
    // A rectangle without area has no two sides to measure along.
    if (determinant == 0)
        return;
    const auto cornerAt = [&](Vec2 point) {
        const Vec2 offset = point - origin.position;
        // s and t are the shares of the way along the two sides. With sides (100, 0) and (0, 50),
        // the point (25, 10) gives 1250 / 5000 = 0.25 and 1000 / 5000 = 0.2.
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
    // The corners go round the rectangle, as kQuadOrder expects.
    for (const Vec2 point : {part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}})
        outVertices.push_back(darkened(cornerAt(point), keep));
}

void DrawList::send(SDL_Renderer* renderer, const Batch& batch, const Batch* previous) {
    // The first group of each draw() has no previous batch and so sets the clip afresh, whatever
    // drawing the picture left behind.
    if (!previous || previous->clip != batch.clip) {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        const SDL_Rect area{whole(batch.clip.min.x), whole(batch.clip.min.y), whole(batch.clip.size().x),
                            whole(batch.clip.size().y)};
        SDL_RenderSetClipRect(renderer, batch.clip == window ? nullptr : &area);
    }

    // Colours are expected to be multiplied by their alpha already, so the source is added as it
    // is and only what lies below is weakened.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode blend = batch.blends() ? premultiplied : SDL_BLENDMODE_NONE;
    SDL_Texture* texture = batch.texture ? batch.texture->handle() : nullptr;
    // Geometry without a texture takes its blending from the renderer.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

    constexpr int kStride = sizeof(PixelVertex);
    // There must be at least one corner, which draw() checks through the indices. Position, colour
    // and picture coordinates lie interleaved, hence the one stride for all three.
    const PixelVertex& first = outVertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(first.rgba),
                          kStride, &first.uv.x, kStride, static_cast<int>(outVertices.size()), outIndices.data(),
                          static_cast<int>(outIndices.size()), sizeof(int));

    (batch.blends() ? cost.blended : cost.opaque) += batchPixels / area(window);
    ++cost.calls;
    cost.triangles += static_cast<int>(outIndices.size() / 3);
}

} // namespace spotkick
