/*
 * Checks the scene after a step and throws at the first broken rule: positions stay finite, live
 * clippers stay within their wall, freed bottles get collected, and ice holds its items until it
 * shrinks. Only the bottle check carries state from one step to the next, so a skipped call to
 * Watch could hide the end of a transfer.
 */
#include "referee.h"

#include <cmath>
#include <stdexcept>

#include "engine/visuals/camera.h"
#include "gameplay/ball/pet_ball.h"
#include "gameplay/course/ice_cube.h"
#include "pet_base/pet_base_heat_bottle.h"
#include "players/survey.h"
#include "support/headless_game.h"
#include "terrain/ball_clipper.h"
#include "terrain/destructible_terrain.h"

namespace marlowfen {
namespace {

/// There are thousands of meshes, and a position that has gone bad stays bad.
constexpr int kFramesBetweenSweeps = 30;

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class T>
void WatchPositions(const Scene& scene) {
    for (const T* component : scene.All<T>()) {
        const Vec3 position = component->GetTransform().Position();
        // One test covers three coordinates: a NaN or an infinity survives the sum, and opposite
        // infinities add up to NaN.
        if (std::isfinite(position.x + position.y + position.z)) continue;
        throw std::runtime_error("the position of \"" + component->Object().Name() + "\" is not finite");
    }
}

void WatchWall(const BallClipper& shape) {
    if (!shape.IsLive()) return;
    const DestructibleTerrain& wall = *shape.terrain;
    const Vec2 place = Vec2(shape.GetTransform().Position()) - wall.GetPositionOffset();
    const float radius = shape.diameter / 2;
    // The whole circle must be inside, not just its middle: at a diameter of 2 on a wall 10 wide,
    // x must lie between 1 and 9. The top has no limit.
    Require(place.x > radius && place.x < wall.Size().x - radius, "the ball or a pet left the wall by its side");
    Require(place.y > radius, "the ball left the wall by its bottom");
}

}  // namespace

Referee::Referee(const Scene& scene, const LevelData& level) : _scene(scene) {
    for (const SegmentData& segment : level.segments) {
        for (const IceData& ice : segment.ice) _frozenCounts.push_back(static_cast<int>(ice.frozen.size()));
    }
}

void Referee::Watch() {
    Require(_scene.ErrorCount() == 0, "a task or a step failed");
    WatchPositions<BallHandler>(_scene);
    WatchPositions<PetBall>(_scene);
    WatchPositions<Camera>(_scene);
    if (_scene.FrameCount() % kFramesBetweenSweeps == 0) WatchPositions<MeshRenderer>(_scene);
    for (const BallClipper* shape : _scene.All<BallClipper>()) WatchWall(*shape);
    WatchBottles();
    WatchIce();
}

// By the end of a transfer, and of the course, every bottle that has left the course must have been collected.
void Referee::WatchBottles() {
    const bool shooting = ActivePetBase(_scene) != nullptr;
    // A transfer ends on the step where a base was active at the last call and none is now. Once
    // the ball can no longer shoot, the rule holds on every step.
    if ((_wasShooting && !shooting) || !HeadlessGame::Ball().canShoot) {
        for (const PetBaseHeatBottle* bottle : _scene.All<PetBaseHeatBottle>()) {
            Require(bottle->GetTransform().Parent() != nullptr, "a freed bottle missed its collector");
        }
    }
    _wasShooting = shooting;
}

void Referee::WatchIce() const {
    for (std::size_t index = 0; const IceCube* ice : _scene.All<IceCube>()) {
        const auto [cash, bottles] = StillFrozenIn(*ice);
        // Blocks are matched to the level data by position alone, so the scene must go on listing
        // them in the order of the segments, melted ones included.
        const bool allFrozen = cash + bottles == _frozenCounts.at(index++);
        // A z scale below 1 shows that the block has begun to shrink, and from then on items may
        // leave it.
        Require(allFrozen || ice->iceCubeModel->LocalScale().z < 1, "a frozen item came free by itself");
    }
}

}  // namespace marlowfen
