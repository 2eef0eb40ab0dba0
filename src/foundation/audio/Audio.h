#pragma once

#include "engine/sound/SoundSource.h"
#include "engine/time/Tween.h"

namespace spotkick::audio {

class AudioPlayList;

/// One sound with its volume and fades.
class Audio : private Owner {
public:
    /// An effect, registered with the manager. Several plays of it may overlap.
    explicit Audio(std::string clip);
    /// A looping track.
    Audio(std::string clip, AudioPlayList& playList);
    ~Audio();

    float initialVolume = 1;
    /// The lengths of the fades; 0 for none.
    float fadeSeconds = 0;
    float fadeOutSeconds = 0;
    /// Seconds after the start at which an effect begins to fade out; -1 for never.
    float fadeOutStartTime = -1;
    SoundSource source;

    void play();
    void fadeOut();
    /// Ends the sound through its fade-out.
    void stop();
    void mute(bool muted) { source.setMuted(muted); }
    bool isPlaying() const { return source.isPlaying(); }

private:
    Tween fade(float from, float to, float seconds);
    void cancelFades();

    AudioPlayList* playList = nullptr;
};

} // namespace spotkick::audio
