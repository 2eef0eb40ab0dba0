/*
 * Wraps a Box2D world without gravity, in which colliders are fixed bodies and discs are moving
 * ones. Each collider's fixture points back to its Collider, while a disc's fixture points to
 * nothing, and rays and contacts tell them apart by that. Contacts only set flags during a step;
 * the callbacks run after it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <utility>

namespace spotkick {
namespace {

/// Box2D aborts on a ray without length.
constexpr float kShortestRay = 1e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

// Null for the fixture of a rigid body, whose user data is never set.
Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

// Returning the fraction cuts the ray off at this hit, so any later report is nearer and the last
// one kept is the nearest. Box2D reports fixtures in no particular order.
class NearestHit : public b2RayCastCallback {
public:
    NearestHit(float length, unsigned layerMask) : length(length), layerMask(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kIgnore = -1;
        const Collider* collider = colliderOf(fixture);
        // Bit `layer` of the mask decides: mask 5 has bits 0 and 2 set and meets layers 0 and 2
        // only.
        if (!collider || (layerMask >> collider->layer & 1) == 0)
            return kIgnore;
        hit = {fromBox(point), fromBox(normal), fraction * length, collider};
        return fraction;
    }

    std::optional<RayHit> hit;

private:
    float length;
    unsigned layerMask;
};

} // namespace

// Box2D calls this in the middle of a step, while the world is locked against changes to its
// bodies. That is why an entry is only noted here and step() calls onEnter.
class PhysicsWorld::Contacts : public b2ContactListener {
    // The collider may be either fixture of the pair. Fixed bodies make no contacts with each
    // other, so there is at most one.
    static Collider* colliderIn(b2Contact* contact) {
        Collider* first = colliderOf(contact->GetFixtureA());
        return first ? first : colliderOf(contact->GetFixtureB());
    }
    void BeginContact(b2Contact* contact) override {
        if (Collider* collider = colliderIn(contact))
            collider->entered = true;
    }
    // Box2D enables a contact again at each update, so this has to be decided every time. A
    // disabled contact gives no push, and the body passes through.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (const Collider* collider = colliderIn(contact))
            contact->SetEnabled(collider->solid && !collider->onEnter);
    }
};

// The body starts at the origin and the shape holds the coordinates it was given, so the body's
// position is the offset. A new offset replaces the last one.
void Collider::setOffset(Vec2 offset) {
    body->SetTransform(toBox(offset), 0);
}

void Collider::setEnabled(bool enabled) {
    body->SetEnabled(enabled);
}

bool RigidBody::simulated() const {
    return body->IsEnabled();
}

// On a body that is already moving, this restarts it from `position` with the new velocity.
void RigidBody::launch(Vec2 position, Vec2 velocity) {
    body->SetTransform(toBox(position), 0);
    body->SetEnabled(true);
    body->SetLinearVelocity(toBox(velocity));
}

// A disabled body stays where it is, so position() still gives the place where it stopped.
void RigidBody::stop() {
    body->SetEnabled(false);
}

Vec2 RigidBody::position() const {
    return fromBox(body->GetPosition());
}

PhysicsWorld::PhysicsWorld() : contacts(std::make_unique<Contacts>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // The world does not own its listener. `contacts` is declared before `world` and therefore
    // outlives it.
    world->SetContactListener(contacts.get());
}

// Defined here because unique_ptr needs the complete types of Contacts and b2World to delete them.
PhysicsWorld::~PhysicsWorld() = default;

template <class Shape>
Collider& PhysicsWorld::add(const Shape& shape, int layer, std::string tag) {
    // The fixture and the callers keep the address of this element. A deque does not move its
    // elements when it grows at the end; a vector would.
    Collider& collider = colliders.emplace_back();
    collider.layer = layer;
    collider.tag = std::move(tag);
    // A default definition is a static body at the origin, so the shape's coordinates are those of
    // the world.
    const b2BodyDef fixed;
    collider.body = world->CreateBody(&fixed);
    collider.body->CreateFixture(&shape, 0)->GetUserData().pointer = reinterpret_cast<uintptr_t>(&collider);
    return collider;
}

Collider& PhysicsWorld::addEdge(Vec2 from, Vec2 to, int layer, std::string tag) {
    b2EdgeShape edge;
    edge.SetTwoSided(toBox(from), toBox(to));
    return add(edge, layer, std::move(tag));
}

Collider& PhysicsWorld::addCircle(Vec2 centre, float radius, int layer, std::string tag) {
    b2CircleShape circle;
    circle.m_p = toBox(centre);
    circle.m_radius = radius;
    return add(circle, layer, std::move(tag));
}

RigidBody PhysicsWorld::addBody(Disc disc) {
    b2BodyDef moving;
    moving.type = b2_dynamicBody;
    moving.linearDamping = disc.drag;
    moving.bullet = true;
    moving.enabled = false;
    b2CircleShape circle;
    circle.m_radius = disc.radius;

    RigidBody rigid;
    rigid.body = world->CreateBody(&moving);
    // Box2D uses the larger restitution of the two fixtures, and colliders keep the default of 0,
    // so the disc's value decides.
    rigid.body->CreateFixture(&circle, 1)->SetRestitution(disc.bounce);
    return rigid;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float length, unsigned layerMask) const {
    const Vec2 end = origin + direction.normalized() * length;
    // Measuring between the two points, rather than testing `length`, also catches lengths lost in
    // rounding and coordinates that are not finite.
    if (const float reach = distance(origin, end); !std::isfinite(reach) || reach < kShortestRay)
        return std::nullopt;
    NearestHit nearest(length, layerMask);
    world->RayCast(&nearest, toBox(origin), toBox(end));
    return nearest.hit;
}

void PhysicsWorld::step(float seconds) {
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    // The flag is cleared before the call, so several contacts with one collider in a step give a
    // single onEnter.
    for (Collider& collider : colliders)
        if (std::exchange(collider.entered, false) && collider.onEnter)
            collider.onEnter();
}

} // namespace spotkick
