/*
 * Checks ray hits by layer and distance, and the path of a fast body through a trigger to a wall.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace spotkick {

TEST(Physics, ARayMeetsTheNearestColliderOfItsLayers) {
    PhysicsWorld world;
    world.addEdge({5, -1}, {5, 1}, 10, "far");
    world.addEdge({3, -1}, {3, 1}, 10, "near");
    Collider& player = world.addCircle({}, 0.5f, 11, "player");
    player.setOffset({2, 0});

    EXPECT_EQ(world.raycast({}, {2, 0}, 9, 1 << 10)->collider->tag, "near");
    // The circle's near side is at 2 - 0.5 = 1.5. The direction has length 2, yet the distance
    // comes back in world units.
    EXPECT_NEAR(world.raycast({}, {2, 0}, 9, 1 << 10 | 1 << 11)->distance, 1.5f, 1e-4f);
    EXPECT_FALSE(world.raycast({}, {1, 0}, 2.9f, 1 << 10));
    for (const Vec2 nowhere : {Vec2{}, Vec2{NAN, 0}})
        EXPECT_FALSE(world.raycast({}, nowhere, 9, 1 << 10));
}

TEST(Physics, AFastBodyPassesATriggerBouncesOffAWallAndComesToRest) {
    PhysicsWorld world;
    int entries = 0;
    world.addEdge({1, -5}, {1, 5}, 9, "line").onEnter = [&] { ++entries; };
    world.addEdge({3, -5}, {3, 5}, 9, "net");
    RigidBody ball = world.addBody({.radius = 0.2f, .drag = 4, .bounce = 0.1f});
    // At 40 units a second a step of 0.02 covers up to 0.8, twice the ball's diameter.
    ball.launch({}, {40, 0});

    for (int step = 0; step < 150; ++step)
        world.step(0.02f);

    EXPECT_EQ(entries, 1);
    // Past the line and clear of the wall: touching them would put the centre near 1.2 or 2.8.
    EXPECT_GT(ball.position().x, 1.3f);
    EXPECT_LT(ball.position().x, 2.7f);
}

} // namespace spotkick
