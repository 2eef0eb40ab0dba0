#pragma once

#include <string>

namespace spotkick {

/// Plays one named clip at a volume of its own, and falls silent when destroyed.
class SoundSource {
public:
    explicit SoundSource(std::string clip) : clipName(std::move(clip)) {}
    ~SoundSource() { stop(); }

    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    /// The name of a recipe under assets/sound/.
    const std::string& clip() const { return clipName; }
    /// Holds from the next play.
    void setLooping(bool value) { looping = value; }

    /// From 0 to 1. Volume and mute reach what is already playing, one-shots too.
    float volume() const { return gain; }
    void setVolume(float value);
    bool isMuted() const { return muted; }
    void setMuted(bool value);

    /// Starts from the beginning, in place of whatever this source was playing.
    void play();
    /// Plays the clip once, over whatever this source is playing.
    void playOneShot();
    void stop();
    bool isPlaying() const;

private:
    std::string clipName;
    float gain = 1;
    bool muted = false;
    bool looping = false;
};

} // namespace spotkick
