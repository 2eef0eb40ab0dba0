#include "match/rules/ShotPath.h"

#include "core/Log.h"
#include "foundation/config/Config.h"
#include "foundation/model/ClientConfig.h"

namespace spotkick::game {
namespace {

/// How far a shot at full power travels, in world units.
constexpr float moveLenRatio = 11;
/// What a bounce leaves of the movement towards the wall.
constexpr float kBounce = 0.7f;
constexpr size_t kMostSpots = 10;

/// Moves on to the next wall, and turns what is left of the shot; or else to the shot's end.
std::optional<PitchWalls::Hit> findTarget(const PitchWalls& walls, Vec2& moveStartPos, Vec2& moveVec) {
    const auto hit = walls.raycast(moveStartPos, moveVec, PitchWalls::kWalls);
    const Vec2 end = moveStartPos + moveVec;
    moveStartPos = hit ? hit->point : end;
    if (hit)
        moveVec = (end - hit->point) * (hit->isBound() ? Vec2{1, -kBounce} : Vec2{-kBounce, 1});
    return hit;
}

} // namespace

ShotPath calcTargets(Pitch& pitch, Vec2 start, int speed, Vec2 dir) {
    const float share = static_cast<float>(speed) / std::max(Config::clientConfig().playerMaxShootPower, 1);
    Vec2 point = start;
    Vec2 rest = dir.normalized() * (moveLenRatio * kUnitsPerWorldUnit * share);

    ShotPath path;
    for (bool bounced = true; bounced;) {
        const auto hit = findTarget(pitch.walls, point, rest);
        if (hit && !hit->isBound() && !path.goalWallHit)
            path.goalWallHit = hit->point;
        path.spots.push_back(&pitch.getPitchSpotByScreen(point));
        bounced = hit && !path.spots.back()->isGoal();
        if (bounced && path.spots.size() == kMostSpots) {
            log::info("break");
            break;
        }
    }
    // A shot that dies against the wall keeps its only spot, or the ball would run its previous path again.
    if (path.spots.back()->spotType == PitchSpotType::Out && path.spots.size() > 1)
        path.spots.pop_back();
    return path;
}

int shootPowerFor(int skill) {
    const model::ClientConfig& config = Config::clientConfig();
    return config.playerMinShootPower + skill * (config.playerMaxShootPower - config.playerMinShootPower) / 100;
}

} // namespace spotkick::game
