#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Picture.h"

namespace spotkick {

/// A picture in its node's rectangle. A layout that gives a colour and no picture gets a plain rectangle.
class Image : public Graphic {
public:
    /// How a picture meets a rectangle of another shape. One with a nine-slice border always stretches inside it.
    enum class Fit { Contain, Cover, Stretch };
    /// `Horizontal` fills from the left, `Radial` clockwise from the top.
    enum class FillMode { Horizontal, Radial };

    Fit fit = Fit::Contain;
    FillMode fillMode = FillMode::Horizontal;
    /// How much is drawn, from 0 to 1.
    float fill = 1;
    /// Scales the nine-slice border.
    float sliceScale = 1;
    /// Wraps a tiling picture round a ball, which `textureOffset` rolls.
    bool sphere = false;
    /// Shifts a tiling picture, in widths and heights of it.
    Vec2 textureOffset;
    /// For a picture of this many beams round its middle, each lit for half of its turn starting at three o'clock and
    /// going clockwise: only the beams are drawn, since the dark between them is most of the picture.
    int beams = 0;

    const PictureRef& picture() const { return shown; }
    /// None draws nothing.
    void setPicture(PictureRef value);
    /// By resource path; a miss is logged as an error.
    void setPicture(std::string_view path);

protected:
    void configure(const Attributes& attributes) override;
    void copyState(const Component& original) override;
    void layOut() override;
    void paint(Painter& painter) override;

private:
    void paintSliced(Painter& painter, Rect area) const;
    void paintSphere(Painter& painter, const Rect& area, const Rect& uv) const;
    void paintRadial(Painter& painter, const Rect& area, const Rect& uv) const;
    void paintBeams(Painter& painter, const Rect& area, const Rect& uv) const;

    PictureRef shown;
    bool plain = true;
};

} // namespace spotkick
