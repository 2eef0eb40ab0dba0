#include "engine/draw/Image.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/window/Window.h"
#include "tests/support/Allocations.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

using Rgb = std::array<int, 3>;

class Drawing : public StageTest {
protected:
    Image& square(Node& parent, Color color) {
        Node& node = parent.addChild();
        node.setSize({800, 800});
        auto& image = node.add<Image>();
        image.color = color;
        return image;
    }
    /// The colour at a point of the stage, in quarters of full brightness.
    Rgb at(Vec2 point) {
        const Bitmap shot = window.capture();
        const auto* pixel = &shot.bytes[((54 - int(point.y) / 10) * shot.width + 96 + int(point.x) / 10) * 4];
        return {(pixel[0] + 32) / 64, (pixel[1] + 32) / 64, (pixel[2] + 32) / 64};
    }

    Window window{stage(), {.width = 192, .height = 108, .offscreen = true}};
};

TEST_F(Drawing, OpacityGreyAndClippingReachEverythingBelow) {
    square(root(), Color::rgb(0x0000FF));
    Node& group = root().addChild();
    group.setSize({400, 400});
    Image& red = square(group, Color::rgb(0xFF0000));
    EXPECT_EQ(at({300, 0}), (Rgb{4, 0, 0}));

    group.clips = true;
    group.opacity = 0.5f;
    EXPECT_EQ(at({300, 0}), (Rgb{0, 0, 4}));
    EXPECT_EQ(at({}), (Rgb{2, 0, 2}));

    red.additive = true;
    EXPECT_EQ(at({}), (Rgb{2, 0, 4}));
    root().grey = true;
    EXPECT_EQ(at({}), (Rgb{1, 1, 1}));
}

TEST_F(Drawing, FillsRunFromTheLeftOrClockwiseFromTheTop) {
    Image& image = square(root(), {});
    image.fill = 0.25f;
    const auto lit = [this](Vec2 point) { return at(point)[0] == 4; };
    EXPECT_TRUE(lit({-300, -300}) && !lit({-100, 0}));

    image.fillMode = Image::FillMode::Radial;
    EXPECT_TRUE(lit({350, 350}) && !lit({200, -200}) && !lit({-200, 200}));
}

TEST_F(Drawing, AReleaseLetsGoOfWhatTheNextFrameDoesNotDraw) {
    const PictureRef stays = picture("ui/check_green");
    const PictureRef goes = picture("ui/backdrop_blue");
    const auto drawFrame = [](TextureCache& cache, std::initializer_list<PictureRef> drawn) {
        for (const PictureRef& each : drawn)
            cache.get(each, PictureVariant::Plain, 1);
        cache.trim();
        return cache.bytes();
    };
    TextureCache cache(window.sdlRenderer());
    const size_t both = drawFrame(cache, {stays, goes});
    EXPECT_EQ(drawFrame(cache, {stays}), both) << "while there is room, what was drawn before stays";

    TextureRelease::ask();
    TextureCache later(window.sdlRenderer());
    drawFrame(later, {goes});
    const size_t one = drawFrame(cache, {stays});
    EXPECT_GT(one, 0U);
    EXPECT_LT(one, both);
    EXPECT_EQ(drawFrame(cache, {stays}), one) << "one release, one clearing";
    EXPECT_EQ(drawFrame(cache, {stays, goes}), both);
    EXPECT_EQ(drawFrame(later, {stays}), both) << "a cache made after the release owes it nothing";
}

using UnchangedScene = SceneTest;

TEST_F(UnchangedScene, IsDrawnAgainWithoutRasterisingOrAllocating) {
    open("Controls");
    Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
    window.draw();
    const int glyphs = window.painter().glyphs().rasterized();
    const long allocations = allocationCount();

    window.draw();

    EXPECT_EQ(allocationCount(), allocations);
    EXPECT_EQ(window.painter().glyphs().rasterized(), glyphs);
    EXPECT_GT(glyphs, 0);
}

} // namespace
} // namespace spotkick::test
