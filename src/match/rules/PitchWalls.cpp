/*
 * Holds the physics world around the pitch: edges for walls, goal mouths and nets, the posts, the
 * players' circles and the ball's body. The constructor builds the fixed parts and the ball, and
 * addPlayer() adds the players. Callers work in pitch units, which are divided by
 * kUnitsPerWorldUnit on the way in and multiplied back in raycast().
 */
#include "match/rules/PitchWalls.h"

#include "core/Log.h"

#include <bit>

namespace spotkick::game {
namespace {

constexpr unsigned kNets = 1;

constexpr float kHair = 0.1f;
/// A goal line stands this far behind its face, so that the spot under a hit is of the goal's column.
constexpr float kLineDepth = 0.5f;

constexpr float kNetDepth = 96;
/// The net's sides are a funnel, wide enough for the enlarged goal.
constexpr float kNetMouthReach = 160;
constexpr float kNetBackReach = 84;

constexpr float kPlayerRadius = 45;
constexpr float kBarRadius = 8;
constexpr PhysicsWorld::Disc kBall{.radius = 22 / kUnitsPerWorldUnit, .drag = 4, .bounce = 0.12f};

/// A post is a trigger that only tells of the ball's passing.
void addGoalPostBar(PhysicsWorld& world, Vec2 position) {
    Collider& bar = world.addCircle(position / kUnitsPerWorldUnit, kBarRadius / kUnitsPerWorldUnit, 0, "GoalPostBar");
    bar.onEnter = [] { log::info("entered"); };
}

} // namespace

PitchWalls::PitchWalls() {
    // Carries the top and bottom edges past the goal lines, as far as the nets reach.
    const Vec2 overhang{kNetDepth, 0};
    addEdge(kFaces.at({0, 1}) - overhang, kFaces.max + overhang, kWalls, "TopBound");
    addEdge(kFaces.min - overhang, kFaces.at({1, 0}) + overhang, kWalls, "BottomBound");
    addGoalEnd(kFaces.min.x, -1, "LeftWall", kOwnGoalTag);
    addGoalEnd(kFaces.max.x, 1, "RightWall", kRivalGoalTag);
    rigid = world.addBody(kBall);
}

Collider& PitchWalls::addEdge(Vec2 from, Vec2 to, unsigned layer, std::string_view tag) {
    // The world wants a layer's number, not its mask: 1 gives 0 and 4 gives 2. The mask must
    // therefore have a single bit.
    Collider& edge =
        world.addEdge(from / kUnitsPerWorldUnit, to / kUnitsPerWorldUnit, std::countr_zero(layer), std::string(tag));
    // Walls and goal mouths are not solid; they are there for raycast() to find.
    edge.solid = layer == kNets;
    return edge;
}

void PitchWalls::addGoalEnd(float line, float outwards, std::string_view wallTag, std::string_view goalTag) {
    const auto at = [&](float depth, float across) {
        return Vec2{line + depth * outwards, kFaces.centre().y + across};
    };
    // A full height to each side of the centre, twice what is needed, so a ray into a corner still
    // meets the line.
    const float wallReach = kFaces.size().y;
    addEdge(at(kLineDepth, -wallReach), at(kLineDepth, wallReach), kWalls, wallTag);
    // Stands half a unit before the wall line, so a ray that asks for both layers meets the mouth
    // first.
    addEdge(at(0, -kGoalWidth / 2), at(0, kGoalWidth / 2), kGoalMouths, goalTag);

    addEdge(at(kNetDepth, -kNetBackReach), at(kNetDepth, kNetBackReach), kNets, "Net");
    for (const float side : {-1.0f, 1.0f}) {
        addEdge(at(0, side * kNetMouthReach), at(kNetDepth, side * kNetBackReach), kNets, "Net");
        addGoalPostBar(world, at(0, side * kGoalWidth / 2));
    }
}

std::optional<PitchWalls::Hit> PitchWalls::raycast(Vec2 start, Vec2 ray, unsigned layers) const {
    const auto hit = world.raycast(start / kUnitsPerWorldUnit, ray, ray.length() / kUnitsPerWorldUnit, layers);
    if (!hit)
        return std::nullopt;
    // Moved off the edge along its normal, so that the point does not lie on the edge itself.
    return Hit{hit->point * kUnitsPerWorldUnit + hit->normal * kHair, hit->collider->tag};
}

Collider& PitchWalls::addPlayer() {
    Collider& body = world.addCircle({}, kPlayerRadius / kUnitsPerWorldUnit, std::countr_zero(kPlayers), "Player");
    body.solid = false;
    return body;
}

// While the ball's body is not simulated the whole world stands still.
void PitchWalls::step(float seconds) {
    if (rigid.simulated())
        world.step(seconds);
}

} // namespace spotkick::game
