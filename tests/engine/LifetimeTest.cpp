/*
 * Checks when component callbacks, timers, routines, tweens and signals run, and that they stop
 * once their node is destroyed. A Witness component appends a word to a shared string at each
 * callback, so the order of events can be compared as plain text. The stage advances only through
 * step() and wait(), which makes the timing exact. The last test builds its own stages to compare
 * whole runs from equal and different seeds.
 */
#include "engine/controls/Button.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Child.h"
#include "tests/support/StageTest.h"

#include <thread>

namespace spotkick::test {
namespace {

/// Writes its callbacks into a story.
struct Witness : Component {
    explicit Witness(std::string& story) : story(story) {}

    void awake() override { story += "awake "; }
    void start() override { story += "start "; }
    void onEnable() override { story += "on "; }
    void onDisable() override { story += "off "; }
    void onDestroy() override { story += "gone "; }
    void update(float) override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }

    // Never returns by itself, so it ends only when the component's routines are ended from
    // outside.
    Routine tellEvery(float interval, std::string word) {
        while (true) {
            co_await seconds(interval);
            story += word;
        }
    }

    // Goes on running after destroying its own node, up to the next co_await. The write to story
    // in between needs the component's memory to be still there, and the second wait must never
    // resume.
    Routine destroyOwnNode() {
        co_await nextFrame();
        node().destroy();
        story += "still-readable ";
        co_await nextFrame();
        story += "resumed ";
    }

    std::string& story;
    int updates = 0;
    int fixedUpdates = 0;
};

class Lifetimes : public StageTest {
protected:
    // The members of this class are destroyed before those of its base, so the nodes are cleared
    // while story still exists for onDestroy to write to.
    void TearDown() override { stage().clear(); }

    std::string story;
};

TEST_F(Lifetimes, CallbacksFollowTheActivityOfAllAncestors) {
    Node& parent = root().addChild();
    parent.setActive(false);
    Node& child = parent.addChild();
    child.add<Witness>(story);
    step();
    EXPECT_EQ(story, "awake ");

    parent.setActive(true);
    step();
    parent.setActive(false);
    // The child itself was never switched off, so moving it from the inactive parent to the active
    // root enables it again.
    child.setParent(root());
    step();
    child.destroy();
    // A second destroy must add nothing: "off gone " appears once.
    child.destroy();
    EXPECT_EQ(story, "awake on start off on off gone ");
}

TEST_F(Lifetimes, WhatADestroyedNodeOwnedNeverFiresAgainWhereverItWasDestroyed) {
    const std::pair<const char*, std::function<void(Witness&)>> places[] = {
        {"click",
         [this](Witness& w) {
             w.node().add<Button>().onClick.connect([&w] { w.node().destroy(); });
             tapAt({});
         }},
        {"timer", [](Witness& w) { w.after(0, [&w] { w.node().destroy(); }); }},
        {"tween start", [](Witness& w) { tween::scale(w.node(), 2, 1).onStart([&w] { w.node().destroy(); }); }},
        {"tween update", [](Witness& w) { tween::scale(w.node(), 2, 1).onUpdate([&w] { w.node().destroy(); }); }},
        {"tween end", [](Witness& w) { tween::scale(w.node(), 2, 0).onComplete([&w] { w.node().destroy(); }); }},
        {"routine", [](Witness& w) { w.run(w.destroyOwnNode()); }},
    };
    for (const auto& [place, destroy] : places) {
        Node& node = root().addChild().addChild();
        // The node lies around the origin, which is where the click case taps.
        node.setSize({100, 100});
        Witness& witness = node.add<Witness>(story);
        const Handle<Witness> handle(witness);
        Signal<> signal;
        const auto fire = [this] { story += "FIRED "; };
        const auto reply = witness.guard(fire);
        signal.connect(witness, fire);
        witness.every(0.1f, fire);
        witness.run(witness.tellEvery(0.1f, "FIRED "));
        tween::move(node, {0, 1}, 0.1f).onComplete(fire);

        // Each place destroys the node before the first 0.1 second timer is due, so a single FIRED
        // in the following half second means that something outlived its owner.
        destroy(witness);
        wait(0.5f);
        // The signal and the guarded reply are outside the node and can still be called, but must
        // no longer reach their handlers.
        signal.emit();
        std::function<void()>{reply}();

        EXPECT_FALSE(handle) << place;
        EXPECT_THAT(story, testing::Not(testing::ContainsRegex("FIRED|resumed"))) << place;
    }
    // onDestroy runs inside destroy(), before the routine's next statement.
    EXPECT_THAT(story, testing::HasSubstr("gone still-readable"));
}

TEST_F(Lifetimes, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Witness& witness = root().addChild().add<Witness>(story);
    story.clear();
    after(witness, 1, [this] { story += "game "; });
    after(
        witness, 1.5f, [this] { story += "real "; }, Clock::Real);
    stage().timeScale = 0.5f;

    wait(2);

    // At half speed one game second takes two real ones, so the real timer of 1.5 seconds fires
    // first.
    EXPECT_EQ(story, "start real game ");
    // Updates come once per frame whatever the scale, 2 * 60 = 120, while fixed updates follow
    // game time, 1 second at 50 each.
    EXPECT_EQ(witness.updates, 120);
    EXPECT_EQ(witness.fixedUpdates, 50);
}

TEST_F(Lifetimes, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
    std::thread([this] { stage().post([this] { story += "posted"; }); }).join();
    // The thread has already been joined here, so an empty story shows that post() only queued the
    // work.
    EXPECT_EQ(story, "");
    step();
    EXPECT_EQ(story, "posted");
}

TEST_F(Lifetimes, ACloneRefersToItsOwnChildren) {
    struct Holder : Component {
        Child<> inner{this, "inner"};
    };
    Node& original = root().addChild("outer");
    original.addChild().addChild("inner").setPosition({3, 4});
    original.add<Holder>();

    Node& copy = original.clone(root());
    original.destroy();
    step();

    EXPECT_TRUE(copy.get<Holder>()->inner->isWithin(copy));
    // The original is gone, so this path can only lead to the copy, whose inner node kept its
    // position.
    EXPECT_EQ(root().find("outer/inner")->position(), (Vec2{3, 4}));
    EXPECT_EQ(copy.cloneLook(root()).get<Holder>(), nullptr);
}

TEST(Repeatability, TheSameSeedAndInputsGiveTheSameState) {
    const auto play = [](uint64_t seed) {
        Stage stage(seed);
        Driver driver;
        Node& node = stage.root().addChild();
        node.setSize({900, 900});
        auto& sparks = node.add<ParticleSystem>();
        sparks.pictures = {picture("fx/spark")};
        sparks.rate = 50;
        node.add<Button>().onClick.connect([&] {
            node.setRotation(stage.random.range(0.0f, 360.0f));
            tween::shake(node, {.strength = 30, .seconds = 2});
        });
        driver.tapAt({});
        driver.wait(0.7f);
        // The shake lasts 2 seconds and is still moving the node after 0.7, so the position
        // depends on the random numbers too.
        return std::tuple(node.position(), node.rotation(), sparks.particles().back().position);
    };
    EXPECT_EQ(play(7), play(7));
    // Without a differing result for another seed, the equality above could hold simply because
    // nothing random took part.
    EXPECT_NE(play(7), play(8));
}

} // namespace
} // namespace spotkick::test
