/*
 * Decides from the positions of ball, camera and wall what is drawn at the finish, and how large.
 * The facade swaps itself for the blocks, while the other components work out their state afresh
 * in each late frame and so can also turn back.
 */
#include "content/decor/wall.h"

#include "engine/scene/scene.h"
#include "engine/visuals/camera.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/finish/level_finish.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/screens/ui_manager.h"
#include "terrain/destructible_terrain.h"

namespace marlowfen {
namespace {

// Sends a ray through each corner of the screen to the plane of the wall's back. If all four hits
// lie inside the wall's rectangle, so does the area between them.
bool FillsView(const DestructibleTerrain& wall) {
    const Camera& camera = Camera::Main(wall.GetScene());
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 lowerLeft = wall.GetTransform().Position();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 ray = camera.ScreenToWorld({corner * wall.GetScene().host.screenSize, 1}) - eye;
        // Such a ray does not meet the plane ahead, and 0 would divide by zero below.
        if (ray.z <= 0) return false;
        // At the back of the wall, since one can see that far into a channel.
        const Vec2 hit = eye + ray * ((lowerLeft.z + wall.depth - eye.z) / ray.z) - lowerLeft;
        if (hit != glm::clamp(hit, Vec2(0), wall.Size())) return false;
    }
    return true;
}

}  // namespace

void Facade::OnStart() {
    blocks->SetActive(false);
}

void Facade::OnLateFrame() {
    if (GetTransform().Position().z > nearEnough) return;
    blocks->SetActive(true);
    Object().SetActive(false);
}

void ReachBall::OnLateFrame() {
    // The camera looks into the channel from above.
    constexpr float kMargin = 1.5f;
    const float drop = GetTransform().Position().y - BallHandler::instance->GetTransform().Position().y;
    // At a drop of 4 the scale is 5.5; with the ball above the object it stays at the margin.
    GetTransform().SetLocalScale({1, std::max(drop, 0.0f) + kMargin, 1});
}

void HeightTag::OnLateFrame() {
    constexpr float kBelowLine = 0.75f;
    // On the win screen, the button lies lower down.
    const float mostBelowBall = UiManager::instance->winScreenCanvas->ActiveInHierarchy() ? kBelowLine : 6;
    // From nearer than this, the camera would cut the tag off.
    constexpr Vec2 kAppearsFrom{10.8f, 12.2f};
    const Vec3 ball = BallHandler::instance->GetTransform().Position();
    const Vec3 camera = Camera::Main(GetScene()).GetTransform().Position();
    const Vec3 marker = GetTransform().Parent()->Position();
    const float shown = ball.z < marker.z ? 0 : glm::smoothstep(kAppearsFrom.x, kAppearsFrom.y, marker.z - camera.z);
    // The higher limit wins: for a marker at y 2 and a ball at 10 the tag waits at 4, and it
    // settles at 1.25 once the ball is down to 7.25.
    GetTransform().SetPosition({camera.x + x, std::max(marker.y - kBelowLine, ball.y - mostBelowBall), marker.z});
    GetTransform().SetLocalScale(Vec3(shown));
}

void HideBehindWall::OnLateFrame() {
    const Ref<LevelFinish>& finish = GameplayManager::instance->currentLevelFinish;
    // With no finish or no terrain the scenery stays on, and the view test, which needs a wall, is
    // skipped.
    scenery->SetActive(!finish || !finish->terrainToDestroy || !FillsView(*finish->terrainToDestroy));
}

}  // namespace marlowfen
