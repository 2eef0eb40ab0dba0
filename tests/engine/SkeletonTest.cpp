/*
 * Checks animation playback, keyframe curves, the reading of skeleton files and clips that move
 * scene nodes. The track tests collect event, complete and end signals in one list, so their order
 * can be compared as a whole. Time moves only by the steps that a test passes in. The file tests
 * write a small XML text to a temporary folder and read it back from there.
 */
#include "core/Files.h"
#include "core/TempFolder.h"
#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace spotkick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Uses one fixed file name, so each call in the same folder replaces the file before it.
std::string write(const TempFolder& folder, std::string_view xml) {
    std::string file = folder.path() + "/figure.xml";
    EXPECT_TRUE(replaceFile(file, xml));
    return file;
}

struct Tracks : testing::Test {
    Tracks() { state.setAnimations(animations); }

    // Records what the entry raises, in order, and returns the same entry so that a test can go on
    // setting it up.
    TrackEntry& listenTo(TrackEntry& entry) {
        entry.onEvent.connect([this](const std::string& name) { heard.push_back(name); });
        entry.onComplete.connect([this] { heard.emplace_back("complete"); });
        entry.onEnd.connect([this] { heard.emplace_back("end"); });
        return entry;
    }

    // The events at 0 and 1 lie exactly on the ends of the animation, where one could be missed or
    // raised twice. The list is declared before the state and so outlives it.
    const std::vector<Animation> animations{
        {.name = "kick", .duration = 1, .events = {{0, "first"}, {0.5f, "middle"}, {1, "last"}}},
        {.name = "idle", .duration = 2}};
    AnimationState state;
    std::vector<std::string> heard;
};

TEST_F(Tracks, AnEntryRaisesEachEventOnceAndHandsOverToTheQueueWhateverTheFrameRate) {
    for (const float dt : {0.125f, 0.5f, 1.5f}) {
        heard.clear();
        listenTo(state.setAnimation(0, "kick"));
        state.addAnimation(0, "idle", Playback::Loop);
        // Gives 12, 3 or 1 frames, 1.5 seconds in total each time. The steps are exact in binary,
        // so the division loses no frame.
        for (int frame = 0; frame < static_cast<int>(1.5f / dt); ++frame)
            state.update(dt);

        EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "complete", "end")) << dt;
        ASSERT_TRUE(state.isPlaying("idle"));
        // The time left over from the frame that ends the kick goes to the next animation: 1.5 - 1
        // = 0.5, even when one step covers both.
        EXPECT_FLOAT_EQ(state.current()->time, 0.5f);
    }
}

TEST_F(Tracks, ALateStartSkipsEarlierEventsAndALoopCompletesEachTimeRound) {
    listenTo(state.setAnimation(0, "kick", Playback::Loop)).time = 0.75f;
    state.update(1.25f);
    // Time runs from 0.75 to 2. It passes the end at 1, starts again with the event at 0, meets
    // the middle at 1.5 and stops exactly on the second end.
    EXPECT_THAT(heard, ElementsAre("last", "complete", "first", "middle", "last", "complete"));
}

TEST_F(Tracks, AHandlerMayReplaceItsOwnAnimation) {
    listenTo(state.setAnimation(0, "kick")).onEvent.connect([this](const auto&) { state.setAnimation(0, "idle"); });
    state.update(5);
    // A replaced entry ends without completing, and its later events stay silent although the
    // update reaches far beyond them.
    EXPECT_THAT(heard, ElementsAre("first", "end"));
    EXPECT_TRUE(state.isPlaying("idle"));
}

TEST(Timeline, HoldsItsEndsEasesIntoKeysAndRepeats) {
    const Timeline timeline{.keys = parseKeyframes("1 10, 2 20, 3 40 inQuad, 4 0 step", Ease::Linear), .period = 5};
    // An ease belongs to the key it leads to: at 2.5 inQuad gives 20 + 20 * 0.25 = 25, and step
    // holds 40 until time 4. Times outside the keys hold the nearest one, and 6.5 wraps round the
    // period to 1.5.
    const std::pair<float, float> cases[] = {{0, 10}, {1.5f, 15}, {2.5f, 25}, {3.9f, 40}, {4.5f, 0}, {6.5f, 15}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(timeline.valueAt(time), value) << time;
}

TEST(SkeletonData, FaultsAreReportedWithTheirLine) {
    const TempFolder folder;
    for (const char* fault :
         {R"(<Slot bone="nowhere"/>)", R"(<Slot image="no/such/picture"/>)", "<Bone <", R"(<Animation name="a"/>)",
          R"(<Animation duration="1"><Bone name="b" x="1"/></Animation>)",
          R"(<Animation duration="1"><Bone name="a" x="1 0, 0 1"/></Animation>)",
          R"(<Animation duration="1"><Bone name="a" x="0 1 wobbly"/></Animation>)"}) {
        const LoggedErrors errors;
        SkeletonData::read(write(folder, std::string("<Skeleton><Bone name='a'/>\n") + fault + "</Skeleton>"));
        EXPECT_THAT(errors.lines, testing::Contains(HasSubstr("figure.xml:2"))) << fault;
    }
}

TEST(ClipPlayer, MovesNodesFromWhereTheyStoodAndSurvivesTheirLoss) {
    const TempFolder folder;
    Stage stage(1);
    Node& hero = stage.root().addChild("hero");
    Node& bubble = stage.root().addChild("bubble");
    hero.setAnchoredPosition({100, 7});
    auto& player = stage.root().add<ClipPlayer>();
    player.loadFile(write(folder, R"(<Clips><Animation name="intro" duration="0.1">
        <Node name="hero" x="0 -50, 0.1 0"/><Node name="bubble" active="0 false, 0.1 true"/></Animation></Clips>)"));

    player.play("intro");
    // Keys are offsets from where the node stood: 100 - 50 = 50, with y untouched. The first pose
    // is applied by play() itself, before any step.
    EXPECT_EQ(hero.anchoredPosition(), (Vec2{50, 7}));
    EXPECT_FALSE(bubble.activeSelf());

    // The clip still has a track for this node, and the hero must go on to its end regardless.
    bubble.destroy();
    for (int frame = 0; frame < 10; ++frame)
        stage.step(0.02f);
    EXPECT_EQ(hero.anchoredPosition(), (Vec2{100, 7}));
}

} // namespace
} // namespace spotkick
