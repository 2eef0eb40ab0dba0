#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Picture.h"

namespace spotkick {

/// Small pictures that are thrown out, fly and fade. Ranges are "least most", drawn afresh for each particle.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        /// In the node's space, or in the stage's if the system `leavesBehind`.
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float life = 0;
        Color color;
        size_t picture = 0;
    };

    /// Each particle takes one of these pictures and one of these colours.
    std::vector<PictureRef> pictures;
    std::vector<Color> colors{Color{}};
    /// Particles at once when it starts, and per second from then on.
    int burst = 0;
    float rate = 0;
    /// Seconds for which it emits; negative for as long as it is shown.
    float duration = -1;
    bool playOnEnable = true;
    /// Particles stay where they were thrown when the node moves on.
    bool leavesBehind = false;

    Vec2 life{1, 1};
    Vec2 speed;
    /// Degrees anticlockwise from the x axis.
    Vec2 angle{0, 360};
    Vec2 particleSize{32, 32};
    Vec2 spin;
    Vec2 gravity;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// The size at the end of a particle's life, as a part of that at its start.
    float endScale = 1;
    /// The parts of a particle's life that it spends fading in and out.
    Vec2 fade{0, 0.4f};

    /// Starts emitting anew, anywhere in the node's rectangle.
    void play();
    /// Emits no more; the particles in the air live on.
    void stop() { emitting = false; }
    bool isPlaying() const { return emitting || !live.empty(); }
    std::span<Particle> particles() { return live; }

protected:
    void configure(const Attributes& attributes) override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    void paint(Painter& painter) override;

private:
    void emit();

    std::vector<Particle> live;
    bool emitting = false;
    float elapsed = 0;
    /// Particles that are due; emitting waits for the frame's update, when the node has been put in its place.
    float owed = 0;
};

} // namespace spotkick
