/*
 * Checks where tweens start, stop and end, and how often their callbacks run, by waiting for fixed
 * times on a test stage.
 */
#include "engine/time/Tween.h"
#include "tests/support/StageTest.h"

namespace spotkick::test {

using Tweens = StageTest;

TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheDelayEnds) {
    Node& node = root().addChild();
    std::string story;
    tween::moveX(node, 300, 1).delay(1).ease(Ease::Linear).onStart([&] { story += "start "; }).onComplete([&] {
        story += "end";
    });
    wait(0.5f);
    node.setPosition({100, 7});
    wait(1);
    // The node was moved to 100 during the delay, so halfway to 300 it is at 200. Starting from
    // the position at creation would give 150.
    EXPECT_NEAR(node.position().x, 200, 0.1f);
    EXPECT_EQ(story, "start ");

    wait(0.5f);
    EXPECT_EQ(node.position(), (Vec2{300, 7}));
    EXPECT_EQ(story, "start end");
}

TEST_F(Tweens, KillingStopsWhereItIsAndFinishingCompletesOnce) {
    Node& node = root().addChild();
    int completions = 0;
    const Tween killed = tween::fade(node, 0, 1).ease(Ease::Linear).onComplete([&] { completions += 100; });
    const Tween finished = tween::scale(node, 3, 1).onComplete([&] { ++completions; });
    wait(0.5f);

    // The fade has to be killed first, or finishAll() would carry it to 0 and add 100 to the
    // count.
    killed.kill();
    tween::finishAll(node);
    // This tween is already complete, so finishing it again must not count twice.
    finished.finish();
    wait(1);

    EXPECT_NEAR(node.opacity, 0.5f, 0.01f);
    EXPECT_EQ(node.scale(), Vec2::all(3));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ThoseThatComeBackEndExactlyWhereTheyBegan) {
    const std::function<void(Node&)> roundTrips[] = {
        [](Node& node) {
            tween::punchScale(node, {.amount = {0.1f, 0.1f}, .seconds = 1});
        },
        [](Node& node) {
            tween::punchPosition(node, {.amount = {0, 40}, .seconds = 1});
        },
        [](Node& node) { tween::shake(node, {.strength = 25, .seconds = 1}); },
        [](Node& node) { tween::jump(node, node.position(), 40, 3, 1); },
    };
    for (const auto& start : roundTrips) {
        Node& node = root().addChild();
        node.setPosition({10, 20});
        // Compares exactly, so even a small rounding remainder left after the last frame would
        // fail.
        const auto atRest = [&] { return node.position() == Vec2{10, 20} && node.scale() == Vec2{1, 1}; };
        start(node);
        wait(0.1f);
        EXPECT_FALSE(atRest());
        wait(0.9f);
        EXPECT_TRUE(atRest());
    }
}

} // namespace spotkick::test
