/*
 * Checks the mixer with no output, where its clock moves only by step(), and with a real SDL
 * output, where the tests read the volume of the channel. The sources are not handed the mixer,
 * yet follow its steps, volume and switches.
 */
#include "engine/sound/Mixer.h"

#include "core/Log.h"
#include "engine/sound/SoundSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace spotkick {
namespace {

TEST(Mixer, PlayingFollowsTheGivenClock) {
    Mixer mixer(Mixer::Output::None);
    const float length = mixer.clipLength("Whistle");
    SoundSource once("Whistle"), overlapping("Whistle"), looping("Whistle");
    looping.setLooping(true);
    once.play();
    looping.play();
    overlapping.playOneShot();

    mixer.step(length * 0.6f);
    EXPECT_TRUE(once.isPlaying());
    overlapping.playOneShot();

    mixer.step(length * 0.6f);
    EXPECT_FALSE(once.isPlaying());
    // At 1.2 lengths the first shot is over, but the second began at 0.6 and still has 0.4 to go.
    EXPECT_TRUE(overlapping.isPlaying());

    mixer.step(length * 10);
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
}

TEST(Mixer, AMissingClipIsReportedOnceAndNeverPlays) {
    Mixer mixer(Mixer::Output::None);
    Owner listener;
    int errors = 0;
    // The comparison adds 1 for a line at error level and 0 for others.
    log::onLine().connect(listener, [&](log::Level level, std::string_view) { errors += level == log::Level::Error; });

    SoundSource source("NoSuchSound");
    source.play();
    source.play();

    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(errors, 1);
}

TEST(Mixer, VolumesMutesAndOwnershipReachTheDeviceEvenWhenItIsMissing) {
    // The override priority wins over a driver chosen in the environment, so opening the named
    // driver fails wherever this runs.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    Mixer mixer(Mixer::Output::Device);
    ASSERT_TRUE(mixer.hasDevice());
    // Passing -1 reads the channel's volume without changing it. An idle channel counts as 0.
    const auto heard = [] { return Mix_Playing(0) ? Mix_Volume(0, -1) : 0; };
    {
        SoundSource crowd("crowd_1");
        crowd.setMuted(true);
        crowd.play();
        EXPECT_EQ(heard(), 0);

        crowd.setMuted(false);
        crowd.setVolume(0.5f);
        mixer.setMasterVolume(0.5f);
        // The two halves multiply: 128 * 0.5 * 0.5 = 32.
        EXPECT_EQ(heard(), MIX_MAX_VOLUME / 4);

        mixer.setEnabled(false);
        EXPECT_EQ(heard(), 0);
        // Sound is switched on again so that the silence after the block can only come from the
        // end of the source.
        mixer.setEnabled(true);
    }
    EXPECT_EQ(heard(), 0);
}

} // namespace
} // namespace spotkick
