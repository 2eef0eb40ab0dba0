#include "engine/draw/Image.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "engine/window/Window.h"
#include "tests/support/Allocations.h"
#include "tests/support/SceneTest.h"

#include <SDL_render.h>

namespace spotkick::test {
namespace {

using Rgb = std::array<int, 3>;

/// The largest difference of any channel of any pixel.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (size_t at = 0; at < a.bytes.size(); ++at)
        largest = std::max(largest, std::abs(a.bytes[at] - b.bytes[at]));
    return largest;
}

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

/// The largest difference of any channel between the averages of a square of pixels at the same place.
int blockDifference(const Bitmap& a, const Bitmap& b, int side = 8) {
    int largest = 0;
    for (int top = 0; top + side <= a.height; top += side)
        for (int left = 0; left + side <= a.width; left += side)
            for (int channel = 0; channel < 3; ++channel) {
                int difference = 0;
                for (int y = top; y < top + side; ++y)
                    for (int x = left; x < left + side; ++x) {
                        const size_t at = (static_cast<size_t>(y) * a.width + x) * 4 + channel;
                        difference += a.bytes[at] - b.bytes[at];
                    }
                largest = std::max(largest, std::abs(difference) / (side * side));
            }
    return largest;
}

TEST_F(Drawing, EmojiInATintedNameAreDrawnInTheirOwnColours) {
    for (const char32_t emoji : {U'🔥', U'⚽', U'😀'})
        EXPECT_NE(Font::find(Face::Display, emoji).index, 0u)
            << "the missing glyph for U+" << std::hex << uint32_t{emoji};
    // A heart is a letter, unless the selector that follows asks for its picture; the selector itself takes no room.
    const Glyph picture = Font::find(Face::Display, U'😀');
    EXPECT_NE(Font::find(Face::Display, U'❤').font, picture.font);
    EXPECT_EQ(Font::find(Face::Display, U'❤', U'\uFE0F').font, picture.font);
    const Glyph selector = Font::find(Face::Display, U'\uFE0F');
    EXPECT_NE(selector.index, 0u);
    EXPECT_EQ(selector.font->advance(selector.index), 0);

    Window large{stage(), {.width = 960, .height = 540, .offscreen = true}};
    Node& node = root().addChild();
    node.setSize({1600, 400});
    Text& name = node.add<Text>();
    name.setStyle({.fontSize = 200, .outline = 0.08f, .shadow = 0.05f});
    name.setText("Ali🔥⚽😀");
    name.color = Color::rgb(0x2040FF);
    // Yellow, from the face and the flame, and white, from the ball, which no blue tint makes.
    const auto counts = [](const Bitmap& shot) {
        std::pair<int, int> yellowAndWhite;
        for (size_t at = 0; at < shot.bytes.size(); at += 4) {
            const int red = shot.bytes[at], green = shot.bytes[at + 1], blue = shot.bytes[at + 2];
            yellowAndWhite.first += red > 180 && green > 130 && blue < 90;
            yellowAndWhite.second += red > 200 && green > 200 && blue > 200;
        }
        return yellowAndWhite;
    };
    step();
    const auto [yellowByGlyph, whiteByGlyph] = counts(large.capture());
    large.draw();
    const auto [yellow, white] = counts(large.capture()); // as one picture
    EXPECT_GT(yellowByGlyph, 400);
    EXPECT_GT(whiteByGlyph, 100);
    EXPECT_GT(yellow, 400);
    EXPECT_GT(white, 100);
}

TEST_F(Drawing, APictureOfBeamsDrawsOnlyItsBeams) {
    Window large{stage(), {.width = 960, .height = 540, .offscreen = true}};
    square(root(), Color::rgb(0x203080)).node().setSize({1920, 1080});
    Image& rays = square(root(), {});
    rays.node().setRotation(7);
    rays.setPicture("fx/rays");
    const Bitmap whole = large.capture();
    const float wholeCost = large.painter().drawList().lastCost().blended;

    rays.beams = 12;
    EXPECT_LE(largestDifference(large.capture(), whole), 2);
    EXPECT_LT(large.painter().drawList().lastCost().blended, wholeCost * 0.6f);
}

TEST_F(Drawing, APictureIsKeptNoLargerThanTheWindowShowsIt) {
    TextureCache cache(window.sdlRenderer());
    const PictureRef rays = picture("fx/rays");
    const auto width = [&](float pixelsPerTexel) {
        int pixels = 0;
        SDL_QueryTexture(cache.get(rays, PictureVariant::Plain, pixelsPerTexel)->handle(), nullptr, nullptr, &pixels,
                         nullptr);
        return pixels / rays->size.x;
    };
    // No level is read at less than half a pixel to a texel, unless it is the smallest.
    cache.fitWindow(0.75f);
    EXPECT_FLOAT_EQ(width(1), 0.75f);
    EXPECT_FLOAT_EQ(width(0.3f), 0.375f);
    EXPECT_FLOAT_EQ(width(0.1f), 0.1875f);

    cache.fitWindow(1);
    EXPECT_FLOAT_EQ(width(1), 1);
    EXPECT_FLOAT_EQ(width(0.3f), 0.5f);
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
    // The second frame composes a picture of each text.
    window.draw();
    window.draw();
    const int glyphs = window.painter().glyphs().rasterized();
    const long allocations = allocationCount();

    window.draw();

    EXPECT_EQ(allocationCount(), allocations);
    EXPECT_EQ(window.painter().glyphs().rasterized(), glyphs);
    EXPECT_GT(glyphs, 0);
}

TEST_F(UnchangedScene, DrawsEachTextAsOnePictureFromItsSecondFrame) {
    open("ClubDetail");
    Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
    const Bitmap glyphByGlyph = window.capture();
    const int triangles = window.painter().drawList().lastCost().triangles;
    window.draw();
    window.draw(); // Composes only so many texts in a frame.
    const Bitmap asPictures = window.capture();

    // Glyphs stand on whole pixels in a picture, so edges move a little and the average over a few pixels stays.
    EXPECT_LE(blockDifference(glyphByGlyph, asPictures), 32);
    EXPECT_LT(window.painter().drawList().lastCost().triangles, triangles / 2);
}

TEST_F(UnchangedScene, HasEveryPictureInItsFirstFrame) {
    open("Shop"); // dozens of pictures, decoded together on several threads
    Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
    const Bitmap first = window.capture();
    window.draw();
    window.draw();

    EXPECT_LE(blockDifference(first, window.capture()), 32) << "only the texts' edges may move";
}

using HiddenParts = SceneTest;

TEST_F(HiddenParts, AreLeftOutWithoutChangingThePicture) {
    // A small dialog, a large one with a clipped list and a menu over it, and a screen with no dim; with the least that
    // each saves, in windows full of pixels.
    const struct {
        const char* view;
        float saved;
    } cases[] = {{"Alert", 1}, {"ClubDetailAction", 3}, {"Shop", 0.2f}};
    for (const auto& [view, saved] : cases) {
        open("Main");
        Scene::named(view)->open();
        wait(Scene::named(view)->settleSeconds);
        Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
        DrawList& list = window.painter().drawList();
        for (int frame = 0; frame < 4; ++frame) // until every text has its picture
            window.draw();
        const Bitmap cheaply = window.capture();
        const DrawList::Cost cost = list.lastCost();
        list.skipsHidden = false;
        const Bitmap wholly = window.capture();

        EXPECT_LE(largestDifference(cheaply, wholly), 4) << view;
        EXPECT_LT(cost.blended + cost.opaque + saved, list.lastCost().blended + list.lastCost().opaque) << view;
    }
}

TEST_F(HiddenParts, AreKeptUnderADimAsOnePictureThatFollowsWhatChanges) {
    open("Main");
    Scene::named("Alert")->open();
    wait(Scene::named("Alert")->settleSeconds);
    Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
    DrawList& list = window.painter().drawList();
    const auto nextFrame = [&] {
        stage().step(1.0f / 60); // the fans hop and the play button sways meanwhile
        window.draw();           // so that each text that stays has its picture in both below
        const Bitmap cheaply = window.capture();
        const DrawList::Cost cost = list.lastCost();
        list.skipsHidden = false;
        const Bitmap wholly = window.capture();
        list.skipsHidden = true;
        EXPECT_LE(largestDifference(cheaply, wholly), 4);
        return cost.calls;
    };
    for (int frame = 0; frame < 4; ++frame) // until every text has its picture
        window.draw();
    const int callsAtFirst = nextFrame();
    int calls = callsAtFirst;
    for (int frame = 0; frame < 40; ++frame) // until what has moved since the dialog opened is quiet
        calls = nextFrame();
    EXPECT_LT(calls, callsAtFirst / 2) << "the home screen under the dim comes from its picture";

    // Something that was in the picture changes, and something goes.
    find("settingsBtn")->opacity = 0.5f;
    nextFrame();
    find("inboxBtn")->setActive(false);
    for (int frame = 0; frame < 3; ++frame)
        nextFrame();
}

/// The average of every channel of the pixels round a point of the stage, which fills the shot.
float brightness(const Bitmap& shot, const Rect& stage, Vec2 point) {
    constexpr int kSide = 4;
    const int x = static_cast<int>((point.x - stage.min.x) / stage.size().x * static_cast<float>(shot.width));
    const int y = static_cast<int>((stage.max.y - point.y) / stage.size().y * static_cast<float>(shot.height));
    float sum = 0;
    for (int row = y - kSide; row < y + kSide; ++row)
        for (int column = x - kSide; column < x + kSide; ++column)
            for (int channel = 0; channel < 3; ++channel)
                sum += shot.bytes[(static_cast<size_t>(row) * shot.width + column) * 4 + channel];
    return sum / (2 * kSide * 2 * kSide * 3);
}

using Shade = SceneTest;

TEST_F(Shade, OfATourDarkensTheScreenButNotTheLitControl) {
    open("Tour");
    Window window(stage(), {.width = 640, .height = 360, .offscreen = true});
    DrawList& list = window.painter().drawList();
    window.draw();
    const float blendedAtFirst = list.lastCost().blended;
    for (int frame = 0; frame < 40; ++frame) { // the fans hop meanwhile
        step();
        window.draw();
    }
    ASSERT_LT(list.lastCost().blended, blendedAtFirst - 0.5f) << "the screen under the shade comes from its picture";
    const Bitmap shaded = window.capture();
    const Rect lit = waitFor("spotlight/copyHolder").child(0).globalRect();
    waitFor("tutorialContainer").setActive(false);
    const Bitmap plain = window.capture();

    const Rect whole = stage().root().rect();
    const Vec2 far = whole.at({0.05f, 0.5f}); // by the free video, clear of the coach and his bubble
    EXPECT_LT(brightness(shaded, whole, far), brightness(plain, whole, far) * 0.4f);
    EXPECT_GT(brightness(shaded, whole, lit.centre()), brightness(plain, whole, lit.centre()) * 0.9f);
}

} // namespace
} // namespace spotkick::test
