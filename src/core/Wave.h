#pragma once

#include <cstddef>

/// The one form that every baked sound has: a WAV file of 16-bit mono samples.
namespace spotkick::wave {

constexpr int kSampleRate = 44100;
constexpr size_t kHeaderBytes = 44;
constexpr size_t kSampleBytes = 2;

constexpr float secondsIn(size_t fileBytes) {
    if (fileBytes <= kHeaderBytes)
        return 0;
    const size_t samples = (fileBytes - kHeaderBytes) / kSampleBytes;
    return static_cast<float>(samples) / kSampleRate;
}

} // namespace spotkick::wave
