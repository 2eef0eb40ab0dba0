#include "Mixdown.h"

#include "Synth.h"
#include "core/Wave.h"

#include <algorithm>

namespace spotkick::bake {
namespace {

constexpr size_t kSecond = wave::kSampleRate;
/// Peaks are rounded off from the knee upwards and never reach the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;
constexpr float kSilence = 0.002f;

/// A hall of parallel echoes, smeared by all-pass stages. The lengths share no factor, so no pitch rings.
void addReverb(Samples& track, float amount) {
    constexpr size_t kEchoes[] = {1559, 1811, 2053, 2293, 2579, 2851};
    constexpr size_t kSmears[] = {241, 557, 877};
    constexpr float kFeedback = 0.76f, kBrightness = 0.6f, kSmear = 0.5f;

    track.resize(track.size() + kSecond * 3 / 2);
    Samples wet(track.size());
    for (const size_t delay : kEchoes) {
        Samples line(delay);
        float dulled = 0;
        for (size_t index = 0; index < track.size(); ++index) {
            float& echo = line[index % delay];
            wet[index] += echo / std::size(kEchoes);
            dulled += (echo - dulled) * kBrightness;
            echo = track[index] + dulled * kFeedback;
        }
    }
    for (const size_t delay : kSmears) {
        Samples line(delay);
        for (size_t index = 0; index < wet.size(); ++index) {
            const float delayed = line[index % delay];
            line[index % delay] = wet[index] + delayed * kSmear;
            wet[index] = delayed - line[index % delay] * kSmear;
        }
    }
    for (size_t index = 0; index < track.size(); ++index)
        track[index] += wet[index] * amount;
}

/// What rings on past the end of a loop is heard over its beginning, so the join is like any other moment.
void wrapAround(Samples& track, size_t length) {
    for (size_t index = length; index < track.size(); ++index)
        track[index % length] += track[index];
    track.resize(length);
}

float loudestTenthOfASecond(const Samples& track) {
    constexpr size_t kWindow = kSecond / 10;
    double energy = 0, most = 0;
    for (size_t index = 0; index < track.size(); ++index) {
        energy += track[index] * track[index];
        if (index >= kWindow)
            energy -= track[index - kWindow] * track[index - kWindow];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kWindow));
}

void setLevel(Samples& track, float decibels) {
    const float gain = std::pow(10.0f, decibels / 20) / std::max(loudestTenthOfASecond(track), 1e-6f);
    constexpr float kRoom = kCeiling - kKnee;
    for (float& sample : track) {
        sample *= gain;
        if (const float excess = std::abs(sample) - kKnee; excess > 0)
            sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

std::string encode(const Samples& track) {
    std::string bytes;
    const auto put = [&bytes](size_t value, size_t size) {
        for (size_t place = 0; place < size; ++place)
            bytes += static_cast<char>(value >> 8 * place);
    };
    constexpr size_t kFormatBytes = 16, kPlainSamples = 1, kMono = 1;
    const size_t dataBytes = track.size() * wave::kSampleBytes;
    bytes += "RIFF";
    put(wave::kHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPlainSamples, 2);
    put(kMono, 2);
    put(kSecond, 4);
    put(kSecond * wave::kSampleBytes, 4);
    put(wave::kSampleBytes, 2);
    put(wave::kSampleBytes * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const float sample : track)
        put(static_cast<size_t>(std::lround(sample * INT16_MAX)), wave::kSampleBytes);
    return bytes;
}

} // namespace

std::string mixDown(const Recipe& recipe) {
    Samples track;
    Random random(recipe.layers.size());
    for (const Layer& layer : recipe.layers)
        playLayer(layer, track, random);
    if (recipe.reverb > 0)
        addReverb(track, recipe.reverb);

    const auto loopLength = static_cast<size_t>(recipe.loop * kSecond);
    if (loopLength > 0)
        wrapAround(track, loopLength);
    setLevel(track, recipe.level);
    while (loopLength == 0 && !track.empty() && std::abs(track.back()) < kSilence)
        track.pop_back();
    return encode(track);
}

} // namespace spotkick::bake
