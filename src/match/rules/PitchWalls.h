#pragma once

#include "core/Rect.h"
#include "engine/physics/PhysicsWorld.h"

#include <string_view>

namespace spotkick::game {

/// What rays and the ball in the net run into. Everything here is in the pitch's space, the user's goal on the left.
class PitchWalls {
public:
    /// The faces of the four walls, half a spot outside the outermost spots of the playing area.
    static constexpr Rect kFaces{{186.25f, 66.75f}, {1746.25f, 1041.75f}};
    static constexpr float kGoalWidth = 195;

    static constexpr unsigned kGoalMouths = 1 << 9;
    static constexpr unsigned kWalls = 1 << 10;
    static constexpr unsigned kPlayers = 1 << 11;

    static constexpr std::string_view kOwnGoalTag = "GoalPostBottom";
    static constexpr std::string_view kRivalGoalTag = "GoalPostTop";

    /// Where a ray ended.
    struct Hit {
        /// A hair in front of the surface, so that a ray that leaves from here does not meet it again.
        Vec2 point;
        std::string_view tag;

        /// One of the two long sides, as against a goal line.
        bool isBound() const { return tag == "TopBound" || tag == "BottomBound"; }
    };

    PitchWalls();

    std::optional<Hit> raycast(Vec2 start, Vec2 ray, unsigned layers) const;
    /// A player's body, to be placed with `moveTo`.
    Collider& addPlayer();
    static void moveTo(Collider& player, Vec2 position) { player.setOffset(position / kUnitsPerWorldUnit); }

    /// The ball, once it has crossed a goal line. Its own units are world units.
    RigidBody rigid;
    void step(float seconds);

private:
    Collider& addEdge(Vec2 from, Vec2 to, unsigned layer, std::string_view tag);
    void addGoalEnd(float line, float outwards, std::string_view wallTag, std::string_view goalTag);

    PhysicsWorld world;
};

} // namespace spotkick::game
