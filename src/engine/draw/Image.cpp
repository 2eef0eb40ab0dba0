/*
 * Draws a picture, or a flat rectangle of colour, into its node's rectangle. `configure`, and
 * `setPicture` when the picture changes, run `layOut` to fit the node to the picture. `paint` then
 * works out the area and the part of the picture to show, selects the texture and hands both to
 * one way of painting; a sliced picture branches off before that and selects its own.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Stage.h"

namespace spotkick {

SPOTKICK_COMPONENT(Image);

void Image::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("picture", shown);
    // A colour without a picture asks for a flat rectangle; with neither, `paint` draws nothing.
    plain = attributes.has("color") && !attributes.has("picture");
    attributes.readChoice("fit", fit, {"contain", "cover", "stretch"});
    attributes.readChoice("fillMode", fillMode, {"horizontal", "radial"});
    attributes.read("fill", fill);
    attributes.read("sliceScale", sliceScale);
    attributes.read("sphere", sphere);
    attributes.read("beams", beams);
    layOut();
}

void Image::copyState(const Component& original) {
    Graphic::copyState(original);
    const auto& image = static_cast<const Image&>(original);
    shown = image.shown;
    plain = image.plain;
    fit = image.fit;
    fill = image.fill;
    beams = image.beams;
    textureOffset = image.textureOffset;
}

void Image::setPicture(PictureRef value) {
    plain = false;
    if (std::exchange(shown, std::move(value)) != shown)
        layOut();
}

void Image::setPicture(std::string_view path) {
    setPicture(spotkick::picture(path));
}

void Image::layOut() {
    // A frame takes its size from what it holds, not from its picture.
    if (!shown || shown->sliced())
        return;
    // When just one side is automatic it follows the other: a 200 by 100 picture with a given
    // height of 50 is scaled by 50 / 100, to 100 by 50.
    const auto [autoWidth, autoHeight] = node().autoSize;
    const int given = autoWidth ? 1 : 0;
    node().fitTo(shown->size * (autoWidth == autoHeight ? 1 : node().size()[given] / shown->size[given]));
}

void Image::paint(Painter& painter) {
    Rect area = node().rect();
    // `!(fill > 0)` also turns away a fill that is not a number.
    if ((!shown && !plain) || !(fill > 0) || area.empty() || !painter.sees(area))
        return;
    if (shown && shown->sliced())
        return paintSliced(painter, area);

    Rect uv = kWholePicture;
    const Vec2 natural = shown ? shown->size : area.size();
    // For a 200 by 100 picture in a 100 by 100 area this is (0.5, 1). Contain takes 0.5 and lowers
    // the area to 100 by 50; cover takes 1 and shows the middle half of the picture's width.
    const Vec2 zoom{area.size().x / natural.x, area.size().y / natural.y};
    const float unitsPerTexel = fit == Fit::Contain ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y);
    if (fit == Fit::Contain)
        area = Rect::around(area.centre(), natural * unitsPerTexel);
    if (fit == Fit::Cover)
        uv = Rect::around(uv.centre(), zoom / unitsPerTexel);

    const bool tiled = sphere || textureOffset != Vec2{};
    if (tiled) {
        // Taking off the floor leaves a shift from 0 up to 1 for negative offsets too: -0.25
        // becomes 0.75. The shifted range can reach almost 2, so it is halved, which relies on the
        // tiled variant repeating the picture twice each way.
        const Vec2 shift = textureOffset - Vec2{std::floor(textureOffset.x), std::floor(textureOffset.y)};
        uv = {(uv.min + shift) / 2, (uv.max + shift) / 2};
    }
    painter.use(shown, unitsPerTexel, tiled ? PictureVariant::Tiled : PictureVariant::Plain);

    // Area and picture are cut at the same fraction, so a part fill uncovers the picture instead
    // of squeezing it.
    const Vec2 filled{std::min(fill, 1.0f), 1};
    if (sphere)
        paintSphere(painter, area, uv);
    else if (fillMode == FillMode::Radial)
        paintRadial(painter, area, uv);
    else if (beams > 0 && fill >= 1)
        paintBeams(painter, area, uv);
    else
        painter.quad({area.min, area.at(filled)}, {uv.min, uv.at(filled)}, color);
}

void Image::paintSliced(Painter& painter, Rect area) const {
    // A part-filled bar keeps both of its round ends.
    area.max = area.at({std::min(fill, 1.0f), 1});

    const Margins& border = shown->slice;
    const Vec2 wanted = border.total() * sliceScale;
    const float shrink = wanted.y > area.size().y ? area.size().y / wanted.y : 1;
    // Borders shrink both ways when too tall, and further across when the filled part is too
    // narrow: with a `sliceScale` of 1, borders of 40 by 40 in 10 by 20 get 0.25 across and 0.5
    // up.
    const Vec2 scale = Vec2{std::min(shrink, area.size().x / std::max(wanted.x, 1.0f)), shrink} * sliceScale;
    const Vec2 corners[] = {area.min, area.min + border.lowerLeft() * scale, area.max - border.upperRight() * scale,
                            area.max};
    const Rect middle = middleOf(*shown);
    const Vec2 uvs[] = {{0, 0}, middle.min, middle.max, {1, 1}};

    painter.use(shown, scale.y);
    painter.frameMiddle({corners[1], corners[2]}, middle, color);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                painter.quad({{corners[x].x, corners[y].y}, {corners[x + 1].x, corners[y + 1].y}},
                             {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
}

void Image::paintSphere(Painter& painter, const Rect& area, const Rect& uv) const {
    constexpr int kRings = 4;
    constexpr int kSectors = 20;
    static constexpr int kOrder[] = {0, 1, 2, 0, 2, 3};
    const auto corner = [&](int ring, int sector) {
        const Vec2 outwards = Vec2::fromAngle(360.0f * sector / kSectors) / 2;
        const float latitude = static_cast<float>(ring) / kRings;
        // The position follows a sine while the picture advances evenly, so it crowds towards the
        // rim as on a ball: ring 2 of 4 lies at 0.71 of the radius but shows the picture's halfway
        // point.
        return Vertex{area.centre() + area.size() * outwards * std::sin(latitude * kPi / 2),
                      uv.centre() + uv.size() * outwards * latitude, color};
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            const Vertex patch[] = {corner(ring, sector), corner(ring + 1, sector), corner(ring + 1, sector + 1),
                                    corner(ring, sector + 1)};
            painter.triangles(patch, kOrder);
        }
    }
}

void Image::paintRadial(Painter& painter, const Rect& area, const Rect& uv) const {
    constexpr float kEighth = 45;
    static constexpr int kOrder[] = {0, 1, 2};
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = Vec2::fromAngle(90 - degrees);
        const Vec2 at = Vec2::all(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        return Vertex{area.at(at), uv.at(at), color};
    };
    const float sweep = 360 * std::min(fill, 1.0f);
    // Slices end at each corner and edge middle, so no triangle cuts a corner off. A fill of 0.3
    // sweeps 108 degrees in three slices, the last from 90 to 108.
    for (int eighth = 0; eighth * kEighth < sweep; ++eighth) {
        const Vertex slice[] = {{area.centre(), uv.centre(), color},
                                onEdge(eighth * kEighth),
                                onEdge(std::min((eighth + 1) * kEighth, sweep))};
        painter.triangles(slice, kOrder);
    }
}

void Image::paintBeams(Painter& painter, const Rect& area, const Rect& uv) const {
    // Each beam is drawn a little wider than it is, and everything near the middle, where the beams meet, so that
    // their smoothed edges stay whole. How far a smoothed edge reaches, in window pixels:
    constexpr float kSoftPixels = 4;
    constexpr float kMarginDegrees = 3;
    constexpr float kLargestCore = 0.3f;
    const float pixels = std::min(area.size().x, area.size().y) * painter.pixelsPerUnit();
    // The distance from the middle, as a fraction of the size, where the margin is as wide as a
    // smoothed edge: about 0.19 at 400 pixels. Below about 255 pixels it passes the limit and the
    // whole picture is drawn instead.
    const float core = kSoftPixels / (pixels * kMarginDegrees * kPi / 180);
    if (core > kLargestCore)
        return painter.quad(area, uv, color);

    const float period = 360.0f / static_cast<float>(beams);
    const float lit = period / 2 + 2 * kMarginDegrees;
    // Far enough out that the two straight ends of a beam take in its round end.
    const float reach = 0.5f / std::cos(lit / 4 * kPi / 180);
    const auto at = [&](float degrees, float distance) {
        const Vec2 fraction = Vec2::all(0.5f) + Vec2::fromAngle(degrees) * distance;
        return Vertex{area.at(fraction), uv.at(fraction), color};
    };
    // Three triangles make the beam beyond the core, the fourth its wedge of the middle, and the
    // last the gap up to the next beam.
    static constexpr int kBeamOrder[] = {0, 1, 2, 0, 2, 4, 4, 2, 3, 5, 0, 4, 5, 6, 0};
    for (int beam = 0; beam < beams; ++beam) {
        // Clockwise from three o'clock; the next beam's start closes the dark gap in the middle.
        const float from = -static_cast<float>(beam) * period - period / 2 - kMarginDegrees;
        // With 12 beams `period` is 30 and `lit` 21, so the first beam is drawn from -18 to 3
        // degrees for a true extent of -15 to 0.
        const float to = from + lit;
        const Vertex corners[] = {at(from, core), at(from, reach), at(from + lit / 2, reach), at(to, reach),
                                  at(to, core),   at(0, 0),        at(to - period, core)};
        painter.triangles(corners, kBeamOrder);
    }
}

} // namespace spotkick
