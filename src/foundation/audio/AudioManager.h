#pragma once

#include "core/Service.h"
#include "foundation/audio/AudioPlayList.h"

namespace spotkick::audio {

/// The two playlists, and the switches that silence them and the effects.
class AudioManager : public Service<AudioManager> {
public:
    AudioPlayList musicList{{"music_1", "music_2"}, 0.6f};
    AudioPlayList fanCheerList{{"crowd_1", "crowd_2"}, 0.7f};

    /// What the menu screens and the match screen do as they open.
    void playMenuMusic();
    void playCrowd();

    void addAudio(Audio& effect) { audioList.push_back(&effect); }
    void removeAudio(Audio& effect) { std::erase(audioList, &effect); }

    void muteAudios(bool muted);
    void mutePlayLists(bool muted);
    void muteAllSounds(bool muted);
    void stopAllSounds();

private:
    std::vector<Audio*> audioList;
};

} // namespace spotkick::audio
