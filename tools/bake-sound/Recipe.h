#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace spotkick::bake {

using Samples = std::vector<float>;

enum class Shape { Sine, Triangle, Square, Saw, Noise };

/// A frequency that slides from one value to another, evenly to the ear. Zero means "not used".
struct Slide {
    float from = 0, to = 0;

    float at(float progress) const { return from == to ? from : from * std::pow(to / from, progress); }
    explicit operator bool() const { return from > 0; }
};

/// A wobble or a modulator: how fast, and how much.
struct Wobble {
    float rate = 0, depth = 0;
};

/// One instrument and what it plays. Times are seconds, frequencies hertz; docs/sound.md explains each setting.
struct Layer {
    Shape shape = Shape::Sine;
    float at = 0, length = 0.2f, gain = 1;
    float attack = 0.002f, decay = 0, release = 0.02f;
    Slide pitch{440, 440}, bend{1, 1};
    float sweep = 0;
    Slide lowpass, highpass, bandpass, formant;
    float q = 0.7f;
    Wobble vibrato, tremolo, fm;
    float copies = 1, scatter = 0, spread = 0;
    float step = 0.1f, repeat = 1, legato = 0;
    /// One entry for each step: the pitches struck, none for a rest.
    struct Step {
        std::vector<float> pitches;
        int held = 1;
    };
    std::vector<Step> steps;
};

/// All that makes one sound.
struct Recipe {
    std::string name;
    /// The length of a loop; 0 for a sound that ends.
    float loop = 0;
    /// The loudest tenth of a second, in decibels below full scale.
    float level = -14;
    float reverb = 0;
    std::vector<Layer> layers;
    /// The lines that it was read from, instruments included: while they stay the same, so does the sound.
    std::string source;
};

} // namespace spotkick::bake
