#include "engine/window/Window.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {

class EveryScene : public SceneTest, public testing::WithParamInterface<const Scene*> {};

TEST_P(EveryScene, OpensWithoutAnErrorInEachLanguageAndWindowShape) {
    const std::pair<const char*, Vec2> looks[] = {
        {"spanish", {1024, 768}}, {"turkish", {2560, 1080}}, {"portuguese", {1024, 768}}, {"english", {1280, 720}}};
    for (const auto& [language, window] : looks)
        open(GetParam()->name, language, window);

    Window small(stage(), {.width = 320, .height = 180, .offscreen = true});
    const Bitmap shot = small.capture();
    EXPECT_NE(std::ranges::count(shot.bytes, 0), std::ssize(shot.bytes) / 4 * 3) << "nothing was drawn";
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(Scene::all()),
                         [](const auto& info) { return info.param->name; });

} // namespace spotkick::test
