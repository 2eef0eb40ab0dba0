#pragma once

#include "core/Service.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace spotkick {

class SoundSource;

/// Plays the baked clips for every `SoundSource`, and keeps time by `step` so that it acts alike with no device.
class Mixer : public Service<Mixer> {
public:
    enum class Output { Device, None };

    /// A machine without a sound device gets a silent mixer.
    explicit Mixer(Output output);
    ~Mixer();

    void step(float realDt);

    /// From 0 to 1.
    void setMasterVolume(float volume);

    /// While disabled, sounds run on unheard.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);

    bool hasDevice() const { return deviceOpen; }

    /// In seconds; 0, and an error the first time, for a clip that does not exist.
    float clipLength(const std::string& name);

private:
    friend class SoundSource;

    enum class Repeat { Once, Forever };
    static constexpr int kNoChannel = -1;

    struct Clip {
        float length = 0;
        Mix_Chunk* samples = nullptr;
    };

    /// One playing of a clip.
    struct Voice {
        const SoundSource* source;
        float secondsLeft;
        int channel = kNoChannel;
    };

    void start(const SoundSource& source, Repeat repeat);
    void stop(const SoundSource& source);
    bool isPlaying(const SoundSource& source) const;
    void applyVolumes() const;

    const Clip& load(const std::string& name);
    int freeChannel() const;

    std::map<std::string, Clip> clips;
    std::vector<Voice> voices;
    float master = 1;
    bool enabled = true;
    bool deviceOpen = false;
};

} // namespace spotkick
