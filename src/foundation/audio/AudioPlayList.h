#pragma once

#include "foundation/audio/Audio.h"

#include <vector>

namespace spotkick::audio {

/// Shuffled tracks, of which the current one loops until the list is stopped or moved on.
class AudioPlayList {
public:
    AudioPlayList(const std::vector<std::string>& clips, float volume);

    /// Does nothing while the list plays.
    void play();
    void playNext();
    /// Fades out, and starts from the first track next time.
    void stop();
    void shuffle();
    void mute(bool muted);

    bool isPlaying() const { return playing; }
    Audio& currAudio() const { return *audioList[currIndex]; }

private:
    std::vector<std::unique_ptr<Audio>> audioList;
    size_t currIndex = 0;
    bool playing = false;
};

} // namespace spotkick::audio
