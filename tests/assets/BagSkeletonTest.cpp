/*
 * Checks the loaded "bag" skeleton two ways: its skins must match the chest pictures in number and
 * be named by their index, and its animations must fire an exact list of events. The second test
 * plays each animation on a fresh state and gathers event names through the track entry's signal,
 * so order and repeats count as well.
 */
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/StageTest.h"

namespace spotkick::test {
namespace {

using BagSkeleton = StageTest;

TEST_F(BagSkeleton, HasASkinForEveryChestPicture) {
    const auto& skins = SkeletonData::named("bag").skins;
    ASSERT_EQ(skins.size(), picturesUnder("chest/").size());
    for (size_t type = 0; type < skins.size(); ++type)
        EXPECT_EQ(skins[type].name, "bag_" + std::to_string(type));
}

TEST_F(BagSkeleton, ThrowsOneCardEachTimeEvenWhenTheWindUpIsSkipped) {
    const struct {
        const char* animation;
        float start;
        std::vector<std::string> events;
    } cases[] = {{"Bag_Reveal", 0, {"bag_fall"}},
                 {"Bag_Open", 0, {"bag_shake", "bag_open", "card_pre_fx", "Bag_card_throw", "card"}},
                 {"Bag_Throw_Card", 1, {"card_pre_fx", "Bag_card_throw", "card"}}};
    for (const auto& [animation, start, events] : cases) {
        AnimationState state;
        state.setAnimations(SkeletonData::named("bag").animations);
        Owner listener;
        std::vector<std::string> heard;
        TrackEntry& entry = state.setAnimation(0, animation);
        // Set before the first update, so that Bag_Throw_Card, begun one second in, must still
        // fire its whole card sequence once.
        entry.time = start;
        entry.onEvent.connect(listener, [&](const std::string& name) { heard.push_back(name); });
        // 120 steps of 1/60 second play two seconds of the animation.
        for (int frame = 0; frame < 120; ++frame)
            state.update(1 / 60.0f);
        EXPECT_EQ(heard, events) << animation;
    }
}

} // namespace
} // namespace spotkick::test
