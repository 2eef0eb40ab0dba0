#pragma once

#include "engine/draw/Image.h"

namespace spotkick::view {

/// The mark that a slide leaves on the grass: one of a few pictures, which fades and goes.
class SlideTrace : public Image {
private:
    void configure(const Attributes& attributes) override;
    void start() override;

    std::vector<PictureRef> traceSprList;
};

} // namespace spotkick::view
