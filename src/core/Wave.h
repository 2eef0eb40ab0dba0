#pragma once

#include <cstddef>

/// The one form that every baked sound has: a WAV file of 16-bit mono samples.
namespace spotkick::wave {

constexpr int kSampleRate = 44100;
constexpr size_t kHeaderBytes = 44;
constexpr size_t kSampleBytes = 2;

constexpr float secondsIn(size_t fileBytes) {
    return fileBytes <= kHeaderBytes ? 0 : static_cast<float>((fileBytes - kHeaderBytes) / kSampleBytes) / kSampleRate;
}

} // namespace spotkick::wave
