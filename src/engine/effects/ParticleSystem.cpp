/*
 * Simulates and draws short-lived sprites. `play` only notes a debt of particles in `owed`;
 * `update` first moves and ages those in `live`, then pays the debt through `emit`, so a new
 * particle first moves in the update after its birth. `paint` reads `live` without changing it.
 * `emit` and `paint` must agree on the space that positions are in, which `leavesBehind` decides.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Stage.h"

namespace spotkick {
namespace {

constexpr size_t kMostParticles = 1000;

} // namespace

static const ComponentType kParticles("Particles", &makeComponent<ParticleSystem>);

void ParticleSystem::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    pictures = attributes.pictures("pictures");
    // An empty result keeps the present colours, since `emit` needs at least one to pick from.
    if (auto given = attributes.colors("colors"); !given.empty())
        colors = std::move(given);
    attributes.read("burst", burst);
    attributes.read("rate", rate);
    attributes.read("duration", duration);
    attributes.read("playOnEnable", playOnEnable);
    attributes.read("leavesBehind", leavesBehind);
    attributes.read("life", life);
    attributes.read("speed", speed);
    attributes.read("angle", angle);
    attributes.read("particleSize", particleSize);
    attributes.read("spin", spin);
    attributes.read("gravity", gravity);
    attributes.read("drag", drag);
    attributes.read("endScale", endScale);
    attributes.read("fade", fade);
}

void ParticleSystem::play() {
    emitting = true;
    elapsed = 0;
    // Replaces what was still owed, so playing again does not add to an unpaid burst.
    owed = static_cast<float>(burst);
}

void ParticleSystem::onEnable() {
    if (playOnEnable)
        play();
}

void ParticleSystem::onDisable() {
    stop();
    live.clear();
}

void ParticleSystem::update(float dt) {
    // Exponential decay makes drag independent of the frame rate: two steps of half the length
    // keep the same share of the speed as one whole step.
    const float kept = std::exp(-drag * dt);
    for (Particle& particle : live) {
        particle.age += dt;
        particle.velocity = particle.velocity * kept + gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting)
        return;
    // The fraction below one is carried over: at a rate of 30 and a `dt` of 0.05, 1.5 are due, one
    // is emitted and 0.5 stays owed.
    for (owed += rate * dt; owed >= 1; --owed)
        emit();
    elapsed += dt;
    // Decided after emitting, so a burst with a rate of 0 still comes out once before emission
    // ends.
    emitting = rate > 0 && (duration < 0 || elapsed < duration);
}

void ParticleSystem::emit() {
    // A particle over the limit is dropped, not postponed, as `update` counts it as paid either
    // way.
    if (pictures.empty() || live.size() >= kMostParticles)
        return;
    Random& random = stage().effectsRandom;
    const auto within = [&random](Vec2 range) { return random.range(range.x, range.y); };
    const Transform space = leavesBehind ? node().globalTransform() : Transform{};

    Particle& particle = live.emplace_back();
    particle.position = space * node().rect().at({random.value(), random.value()});
    const float heading = within(angle);
    particle.velocity = space.direction(Vec2::fromAngle(heading) * within(speed));
    particle.spin = within(spin);
    particle.rotation = spin == Vec2{} ? 0 : random.range(0.0f, 360.0f);
    particle.size = within(particleSize) * space.xAxis.length();
    // The floor keeps `paint` from dividing by a life of zero.
    particle.life = std::max(within(life), 0.01f);
    particle.color = random.pick(colors);
    particle.picture = random.next() % pictures.size();
}

void ParticleSystem::paint(Painter& painter) {
    // Brings particles kept in the stage's space back into the node's, undoing the transform that
    // `emit` applied.
    const Transform space = leavesBehind ? node().globalTransform().inverse() : Transform{};
    for (size_t kind = 0; kind < pictures.size(); ++kind) {
        for (const Particle& particle : live) {
            if (particle.picture != kind)
                continue;
            const float t = particle.age / particle.life;
            // With a fade of 0.2 and 0.4, `t` = 0.1 gives 0.5 and `t` = 0.9 gives 0.25. A part of
            // 0 skips its division and does not fade.
            const float alpha = std::min({1.0f, fade.x > 0 ? t / fade.x : 1, fade.y > 0 ? (1 - t) / fade.y : 1});
            const float scale = particle.size * mix(1.0f, endScale, t) / pictures[kind]->size.x;
            painter.sprite(pictures[kind],
                           space * Transform::from(particle.position, particle.rotation, {scale, scale}),
                           particle.color * color * Color{}.withAlpha(alpha));
        }
    }
}

} // namespace spotkick
