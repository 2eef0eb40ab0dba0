#pragma once

#include "core/Vec2.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class b2Body;
class b2World;

namespace spotkick {

/// Layout units to one world unit. Everything in this file is in world units.
constexpr float kUnitsPerWorldUnit = 108;

/// A shape that rays meet and the rigid body bounces off. Its world owns it.
class Collider {
public:
    /// From 0 to 15. A ray's mask has bit `layer` set for each layer that it meets.
    int layer = 0;
    std::string tag;
    /// When set, the rigid body passes through and this is called as it enters.
    std::function<void()> onEnter;
    /// When false, only rays meet it.
    bool solid = true;

    /// Moves the shape, as it was given, by this much.
    void setOffset(Vec2 offset);
    void setEnabled(bool enabled);

private:
    friend class PhysicsWorld;
    b2Body* body = nullptr;
    bool entered = false;
};

struct RayHit {
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    const Collider* collider = nullptr;
};

/// A disc that rolls and bounces while it is simulated.
class RigidBody {
public:
    bool simulated() const;
    /// Starts to simulate.
    void launch(Vec2 position, Vec2 velocity);
    void stop();
    Vec2 position() const;

private:
    friend class PhysicsWorld;
    b2Body* body = nullptr;
};

/// Colliders seen from above, without gravity. It needs no window and repeats exactly.
class PhysicsWorld {
public:
    struct Disc {
        float radius = 0;
        /// How quickly speed is lost, per second.
        float drag = 0;
        /// The part of its speed that a bounce leaves it.
        float bounce = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    Collider& addEdge(Vec2 from, Vec2 to, int layer, std::string tag);
    Collider& addCircle(Vec2 centre, float radius, int layer, std::string tag);
    /// It is not simulated until it is launched, and rays do not meet it.
    RigidBody addBody(Disc disc);

    /// The nearest collider along a ray. One that starts on an edge meets it at distance 0, whichever way it points.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float length, unsigned layerMask) const;
    void step(float seconds);

private:
    class Contacts;
    template <class Shape>
    Collider& add(const Shape& shape, int layer, std::string tag);

    std::deque<Collider> colliders;
    std::unique_ptr<Contacts> contacts;
    std::unique_ptr<b2World> world;
};

} // namespace spotkick
