/*
 * Switches between menu music and crowd noise, and passes mute and stop requests to the playlists
 * and the registered effects.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/sound/Mixer.h"

namespace spotkick::audio {

void AudioManager::playMenuMusic() {
    fanCheerList.stop();
    musicList.play();
}

void AudioManager::playCrowd() {
    musicList.stop();
    // Shuffling before play lets chance decide which track stands at index 0, where stop leaves
    // the list.
    fanCheerList.shuffle();
    fanCheerList.play();
}

void AudioManager::muteAudios(bool muted) {
    for (Audio* effect : audioList)
        effect->mute(muted);
}

void AudioManager::mutePlayLists(bool muted) {
    musicList.mute(muted);
    fanCheerList.mute(muted);
}

void AudioManager::muteAllSounds(bool muted) {
    Mixer::instance().setEnabled(!muted);
}

void AudioManager::stopAllSounds() {
    musicList.stop();
    fanCheerList.stop();
    for (Audio* effect : audioList)
        effect->stop();
}

} // namespace spotkick::audio
