/*
 * Plays clips through SDL_mixer and keeps its own list of voices, so that sounds take their usual
 * time even when no device is open. start loads a clip, records a voice and plays it if a channel
 * is free; step counts the voices down and drops those that are done. Each voice points to its
 * SoundSource, which must therefore live until the voice ends or stop removes it. Clips load on
 * first use and stay until the destructor.
 */
#include "engine/sound/Mixer.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Wave.h"
#include "engine/sound/SoundSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace spotkick {
namespace {

constexpr int kChannelCount = 48;
constexpr int kSpeakerCount = 2;
/// About 12 ms, so that a kick is heard as it is seen.
constexpr int kBufferFrames = 512;

bool openDriver() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(wave::kSampleRate, AUDIO_S16SYS, kSpeakerCount, kBufferFrames) == 0)
        return true;
    // Undoes the start of the subsystem, so that a second try really picks a driver again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openDevice() {
    if (openDriver())
        return true;
    log::info("No sound device ({}); the game runs silent", SDL_GetError());
    // Read when the subsystem starts, so it must be set before the retry. The override priority
    // beats a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDriver();
}

} // namespace

Mixer::Mixer(Output output) : deviceOpen(output == Output::Device && openDevice()) {
    if (deviceOpen)
        Mix_AllocateChannels(kChannelCount);
}

Mixer::~Mixer() {
    if (!deviceOpen)
        return;
    // The samples go before Mix_CloseAudio, while the mixer can still halt a channel that plays
    // them.
    for (const auto& [name, clip] : clips)
        Mix_FreeChunk(clip.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::step(float realDt) {
    for (Voice& voice : voices)
        voice.secondsLeft -= realDt;
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void Mixer::setMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void Mixer::setEnabled(bool value) {
    enabled = value;
    applyVolumes();
}

float Mixer::clipLength(const std::string& name) {
    return load(name).length;
}

void Mixer::start(const SoundSource& source, Repeat repeat) {
    const Clip& clip = load(source.clip());
    // A clip that was not found has length 0 and gets no voice, so isPlaying does not report it.
    if (clip.length <= 0)
        return;
    const bool forever = repeat == Repeat::Forever;
    // Without samples or a free channel the voice is still recorded and runs out its time unheard.
    const int channel = clip.samples ? freeChannel() : kNoChannel;
    voices.push_back({&source, forever ? std::numeric_limits<float>::infinity() : clip.length, channel});
    if (channel == kNoChannel)
        return;
    // Set before playing, because a channel keeps the volume of its last sound and the new one
    // would start at that.
    applyVolumes();
    Mix_PlayChannel(channel, clip.samples, forever ? -1 : 0);
}

void Mixer::stop(const SoundSource& source) {
    for (const Voice& voice : voices)
        if (voice.source == &source && voice.channel != kNoChannel)
            Mix_HaltChannel(voice.channel);
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::isPlaying(const SoundSource& source) const {
    return std::ranges::find(voices, &source, &Voice::source) != voices.end();
}

void Mixer::applyVolumes() const {
    for (const Voice& voice : voices) {
        if (voice.channel == kNoChannel)
            continue;
        // Silence is a gain of 0, not a halt, so a sound muted and then enabled again is heard
        // further on and not from its start. Master 0.5 and volume 0.5 give 0.25, which is 32 of
        // SDL_mixer's 128.
        const float gain = enabled && !voice.source->isMuted() ? master * voice.source->volume() : 0;
        Mix_Volume(voice.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }
}

const Mixer::Clip& Mixer::load(const std::string& name) {
    // The entry is made before the file is looked for, so a missing sound is logged once and later
    // calls get the same empty clip.
    const auto [entry, isNew] = clips.try_emplace(name);
    Clip& clip = entry->second;
    if (!isNew)
        return clip;

    const std::string path = bakedPath("sound/" + name + ".wav");
    std::error_code failure;
    const auto bytes = std::filesystem::file_size(path, failure);
    if (failure) {
        log::error("There is no sound \"{}\" ({})", name, path);
        return clip;
    }
    // Comes from the file's size and not from the loaded samples, so it is known without a device
    // or when loading fails.
    clip.length = wave::secondsIn(bytes);
    if (deviceOpen && !(clip.samples = Mix_LoadWAV(path.c_str())))
        log::error("{}: {}", path, Mix_GetError());
    return clip;
}

// The device and our clock drift apart, so a channel is free only when both have done with it.
int Mixer::freeChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (!Mix_Playing(channel) && std::ranges::find(voices, channel, &Voice::channel) == voices.end())
            return channel;
    return kNoChannel;
}

} // namespace spotkick
