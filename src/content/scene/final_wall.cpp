#include "content/data/course_geometry.h"
#include "content/decor/wall.h"
#include "content/look/models.h"
#include "content/look/sprites.h"
#include "content/scene/features.h"
#include "content/scene/landscape.h"
#include "content/scene/parts.h"
#include "gameplay/finish/level_finish.h"
#include "terrain/destructible_terrain.h"

namespace marlowfen {
namespace {

using namespace palette;

/// From the brink to the wall: room for the finish camera to go down between the two.
constexpr float kGap = 15;
constexpr float kWidth = 12;
constexpr float kThickness = 1.1f;
// Larger blocks, or no thinning at all, leave gaps in the face; more thinning gnaws at the channel.
constexpr float kBlockSize = 0.5f;
constexpr float kThinningPercent = 1;

/// Sprites are drawn in canvas units; this is their scale on the wall.
constexpr float kTagScale = 0.008f;

DestructibleTerrain& AddTerrain(SceneObject& cliff, const WallTuning& tuning) {
    const int rows = static_cast<int>(std::ceil(tuning.depth / kBlockSize));
    const models::WallSize size{kWidth, static_cast<float>(rows) * kBlockSize, kThickness, HeightAboveSea(tuning)};

    auto& terrain = cliff.AddChild("Terrain", {-kWidth / 2, -size.depth, 0}).Add<DestructibleTerrain>();
    terrain.material = materials::Glacier(size.depth);
    terrain.blockSize = kBlockSize;
    terrain.simplifyEpsilonPercent = kThinningPercent;
    terrain.resolutionX = static_cast<int>(kWidth / kBlockSize);
    terrain.resolutionY = rows;
    terrain.depth = kThickness;

    auto& facade = cliff.AddChild("Facade").Add<Facade>();
    Show(facade.Object(), models::WallFace(size), terrain.material);
    facade.blocks = terrain.Object();
    // Before the course stops, even for the largest ball.
    facade.nearEnough = kGap + 4;

    SceneObject& back = cliff.AddChild("Back", kForward * kThickness);
    Show(back, models::WallBack(size));
    back.Add<ReachBall>();
    Show(cliff, models::Glacier(size), materials::Landscape());
    return terrain;
}

/// A dashed line across the wall with a tag at one side. Returns the tag.
SceneObject& AddMarker(SceneObject& marker, float side, Color line, Color tagColor) {
    constexpr Vec2 kTagSize{300, 104};
    AddImage(marker, kForward * 0.1f, sprites::DashedLine(kWidth / kTagScale, line), kTagScale);
    SceneObject& tag = marker.AddChild("Tag");
    tag.Add<HeightTag>().x = side * 2.45f;
    AddImage(tag, Vec3(0), sprites::Slab(kTagSize, tagColor), kTagScale);
    return tag;
}

Text& AddHeightText(SceneObject& tag) {
    return AddText(tag, {0, 0.03f, -0.05f}, {.size = 0.4f, .maxWidth = 2.05f}, "0.00ft");
}

}  // namespace

void AddFinalWall(SceneObject& segment, float brink, const WallTuning& tuning) {
    constexpr Vec3 kTriggerSize{8, 3, 4};
    Show(segment.AddChild("End drum", kForward * brink), models::EndDrum());

    SceneObject& root = segment.AddChild("Finish", kForward * (brink - geometry::kFinishTriggerLead));
    AddTrigger(root, {0, kTriggerSize.y / 2, kTriggerSize.z / 2}, kTriggerSize);
    auto& finish = root.Add<LevelFinish>();
    finish.dmgInterval = tuning.tickMilliseconds;
    finish.wallMovementSpeed = tuning.sinkSpeed;

    // Its top is level with the belt, so that the very first run sets a record.
    SceneObject& cliff = root.AddChild("Cliff", kForward * (geometry::kFinishTriggerLead + kGap));
    finish.terrainToDestroy = AddTerrain(cliff, tuning);
    finish.ballStartingPoint = cliff.AddChild("Landing", kForward * 0.2f).GetTransform();

    SceneObject& current = cliff.AddChild("Current height", kForward * -0.25f);
    finish.currentHeightPoint = current.GetTransform();
    finish.normalHeightText = AddHeightText(AddMarker(current, -1, kWhite, kScale));

    SceneObject& best = cliff.AddChild("Best height", kForward * -0.3f);
    SceneObject& bestTag = AddMarker(best, 1, kHeatYellow, kAccent);
    AddImage(bestTag, {0.72f, 0.5f, -0.1f}, sprites::Crown(), kTagScale * 0.8f);
    finish.bestHeightPoint = best.GetTransform();
    finish.bestHeightText = AddHeightText(bestTag);
}

}  // namespace marlowfen
