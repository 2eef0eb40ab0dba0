/*
 * Pulls particles towards a target node a little each frame, and does nothing while the node has
 * no particle system or no target is set.
 */
#include "foundation/widgets/ParticleToTarget.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace spotkick::view {
namespace {

constexpr size_t kMostPulled = 50;
constexpr float kArrived = 0.1f * kUnitsPerWorldUnit;
/// The part of the remaining way covered in a second.
constexpr float kPull = 0.5f;

} // namespace

SPOTKICK_COMPONENT(ParticleToTarget);

void ParticleToTarget::update(float dt) {
    ParticleSystem* system = node().get<ParticleSystem>();
    if (!system || !Target)
        return;
    // The goal must be in the same space as the particles' positions: global if the system leaves
    // them behind, otherwise the node's own.
    const Vec2 goal = system->leavesBehind ? Target->globalPosition() : node().toLocal(Target->globalPosition());
    // A frame of 0.02 seconds covers 1% of the remaining way, so particles slow down as they come
    // near.
    for (auto& particle : system->particles().first(std::min(system->particles().size(), kMostPulled)))
        if (distance(particle.position, goal) > kArrived)
            particle.position = mix(particle.position, goal, std::min(1.0f, dt * kPull));
}

} // namespace spotkick::view
