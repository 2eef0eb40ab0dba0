/*
 * Renders a layer by adding its samples to a track. playLayer walks through the steps in time and
 * hands each pitch to playCopies, which varies it for each copy, and playNote then runs
 * oscillator, filters and envelope sample by sample. Notes add to what the track holds, so they
 * may overlap. One Random passes down the whole path, so one more or one fewer draw changes the
 * values that later notes get.
 */
#include "Synth.h"

#include "core/Wave.h"

#include <algorithm>
#include <numbers>

namespace spotkick::bake {
namespace {

constexpr float kRate = wave::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
/// Slides and wobbles are worked out once for this many samples.
constexpr size_t kControlBlock = 16;
/// A voice's second resonance lies this far above its first, as in "ah" and "oh".
constexpr float kSecondFormant = 1.7f;
constexpr float kFormantQ = 4;

/// A state-variable filter, which stays stable while its frequency slides.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    void tune(float frequency, float q) {
        // The tangent shoots up to infinity at half the sample rate, so the frequency is held to
        // 0.45 of it, where slope is about 6.3.
        slope = std::tan(kPi * std::min(frequency / kRate, 0.45f));
        // The floor keeps a q of 0 from dividing by zero; damping is at most 10.
        damping = 1 / std::max(q, 0.1f);
        scale = 1 / (1 + slope * (slope + damping));
    }

    // The two states carry over to the next sample, so each call must be one step in time. The
    // band is scaled by damping to peak at 1 whatever the q, and the three outputs add up to the
    // input.
    Outputs pass(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band * damping, input - damping * band - low};
    }

private:
    float slope = 0, damping = 1, scale = 1, bandState = 0, lowState = 0;
};

/// The filters that a layer asks for, in a row.
class FilterChain {
public:
    // Keeps a reference, so the layer must outlive the chain.
    explicit FilterChain(const Layer& layer) : layer(layer) {}

    void tune(float progress) {
        if (layer.lowpass)
            low.tune(layer.lowpass.at(progress), layer.q);
        if (layer.highpass)
            high.tune(layer.highpass.at(progress), layer.q);
        if (layer.bandpass)
            band.tune(layer.bandpass.at(progress), layer.q);
        if (layer.formant) {
            throat.tune(layer.formant.at(progress), kFormantQ);
            mouth.tune(layer.formant.at(progress) * kSecondFormant, kFormantQ);
        }
    }

    // Lowpass, highpass and bandpass follow one another, but the two formant filters hear the same
    // input and are summed. A slide that starts at zero leaves its filter out, here as in tune.
    float pass(float sample) {
        if (layer.lowpass)
            sample = low.pass(sample).low;
        if (layer.highpass)
            sample = high.pass(sample).high;
        if (layer.bandpass)
            sample = band.pass(sample).band;
        if (layer.formant)
            sample = throat.pass(sample).band + mouth.pass(sample).band;
        return sample;
    }

private:
    const Layer& layer;
    Filter low, high, band, throat, mouth;
};

/// A saw with its jump rounded off over two samples, which keeps high notes from aliasing.
float saw(float phase, float advance) {
    // The ramp runs from -1 to 1. Next to the jump the corrections pull it to 0 from both sides:
    // at phase 0 it is -1 + 1.
    const float ramp = 2 * phase - 1;
    if (phase < advance)
        return ramp + std::pow(1 - phase / advance, 2.0f);
    if (phase > 1 - advance)
        return ramp - std::pow(1 + (phase - 1) / advance, 2.0f);
    return ramp;
}

float fraction(float value) {
    // Rounds down, so a negative phase wraps too: -0.25 becomes 0.75. Frequency modulation can
    // push the phase below zero.
    return value - std::floor(value);
}

float oscillate(Shape shape, float phase, float advance, Random& random) {
    switch (shape) {
    case Shape::Sine: return std::sin(kTurn * phase);
    case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    // The difference of two saws half a turn apart is flat, with both edges rounded: at phase 0.25
    // it is -0.5 - 0.5 = -1.
    case Shape::Square: return saw(phase, advance) - saw(fraction(phase + 0.5f), advance);
    case Shape::Saw: return saw(phase, advance);
    case Shape::Noise: return random.range(-1.0f, 1.0f);
    }
    return 0;
}

struct Note {
    float start, length, pitch, gain;
};

void playNote(const Layer& layer, const Note& note, Samples& track, Random& random) {
    const auto first = static_cast<size_t>(note.start * kRate);
    const auto count = static_cast<size_t>(note.length * kRate);
    // Only ever grows the track; new samples are zero, ready to be added to.
    track.resize(std::max(track.size(), first + count));

    FilterChain filters(layer);
    // The factor for one sample: after decay seconds the note has fallen to 1/e, about 0.37. Zero
    // means no decay.
    const float fall = layer.decay > 0 ? std::exp(-1 / (layer.decay * kRate)) : 1;
    // Copies start at different points of the wave and the wobble, so they don't move in step.
    const float wobbleOffset = layer.copies > 1 ? random.value() : 0;
    float phase = wobbleOffset, modulatorPhase = 0, advance = 0, swell = 1, ring = 1;
    for (size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / kRate;
        if (index % kControlBlock == 0) {
            // Slides take the whole note unless sweep sets a time; after that they stay at their
            // end.
            const float progress = std::min(1.0f, time / (layer.sweep > 0 ? layer.sweep : note.length));
            const auto wobble = [&](Wobble of) { return std::sin(kTurn * (of.rate * time + wobbleOffset)); };
            // The slide counts as a ratio to its start, so a step transposes it: pitch=200>400
            // played at 300 ends at 600. Vibrato depth is in semitones.
            advance = note.pitch / kRate * layer.pitch.at(progress) / layer.pitch.from * layer.bend.at(progress) *
                      std::exp2(layer.vibrato.depth * wobble(layer.vibrato) / 12);
            // Swings between 1 and 1 - depth, so tremolo never makes a note louder.
            swell = 1 - layer.tremolo.depth * (1 - wobble(layer.tremolo)) / 2;
            filters.tune(progress);
        }
        // The modulator dies away with the note, as the overtones of anything struck do.
        const float push = layer.fm.depth > 0 ? layer.fm.depth * ring * std::sin(kTurn * modulatorPhase) / kTurn : 0;
        // The lowest ramp wins, so a very short note may not reach full gain. The extra sample
        // keeps an attack of 0 from giving 0 / 0 at the start.
        const float edges = std::min({1.0f, (time + 1 / kRate) / layer.attack, (note.length - time) / layer.release});
        const float sample = filters.pass(oscillate(layer.shape, fraction(phase + push), advance, random));
        track[first + index] += sample * note.gain * edges * ring * swell;
        phase = fraction(phase + advance);
        // Here the rate is a multiple of the note's own frequency, not hertz as in vibrato and
        // tremolo.
        modulatorPhase = fraction(modulatorPhase + advance * layer.fm.rate);
        ring *= fall;
    }
}

/// Plays a note as many times as the layer has copies, each a little off in time and pitch.
void playCopies(const Layer& layer, const Note& note, Samples& track, Random& random) {
    // Drops the fraction, so 2.9 plays two copies and anything below 1 plays none.
    const int copies = static_cast<int>(layer.copies);
    for (int copy = 0; copy < copies; ++copy) {
        // Each copy has its own share of the time, so that a scatter has neither gaps nor clumps.
        const float delay = layer.scatter * (static_cast<float>(copy) + random.value()) / layer.copies;
        const float detune = std::exp2(random.range(-layer.spread, layer.spread) / 12);
        const float gain = copies > 1 ? note.gain * random.range(0.5f, 1.0f) : note.gain;
        playNote(layer, {note.start + delay, note.length, note.pitch * detune, gain}, track, random);
    }
}

} // namespace

void playLayer(const Layer& layer, Samples& track, Random& random) {
    const std::vector<Layer::Step> steps =
        layer.steps.empty() ? std::vector{Layer::Step{{layer.pitch.from}}} : layer.steps;
    float start = layer.at;
    for (int round = 0; round < static_cast<int>(layer.repeat); ++round) {
        for (const Layer::Step& step : steps) {
            const float span = layer.step * static_cast<float>(step.held);
            // With a step of 0.1 held for 3 and a legato of 0.5, the note lasts 0.15 and the next
            // step starts 0.3 later. Without legato, holding a step moves only what follows.
            const float length = layer.legato > 0 ? span * layer.legato : layer.length;
            for (const float pitch : step.pitches)
                playCopies(layer, {start, length, pitch, layer.gain}, track, random);
            start += span;
        }
    }
}

} // namespace spotkick::bake
