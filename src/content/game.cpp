/*
 * Builds the scene from the game data: managers with their tuning, the ball and cameras, the
 * course, then the screens. Segments are not built here but stored as templates, functions that
 * fill an empty root when they are called. The belts, the lead-in and the landscape are made at
 * once.
 */
#include "content/game.h"

#include "content/decor/belt.h"
#include "content/scene/ball.h"
#include "content/scene/cameras.h"
#include "content/scene/conveyor.h"
#include "content/scene/features.h"
#include "content/scene/landscape.h"
#include "content/scene/screens.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/pools/value_pick_up_manager.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

Template<LevelSegment> SegmentTemplate(const SegmentData& data, const Tuning& tuning) {
    // Holds its own copies of the data, the speed and the wall, because it may be called after the
    // references passed in have gone.
    return [data, speed = tuning.courseSpeed, wall = tuning.wall](SceneObject& root) -> LevelSegment& {
        auto& segment = root.Add<LevelSegment>();
        segment.segmentLenght = data.length;
        AddConveyorFrame(root, data.length, HeightAboveSea(wall));
        for (const HeatGateData& gate : data.heatGates) AddHeatGate(root, gate);
        for (const ScaleGateData& gate : data.scaleGates) AddScaleGate(root, gate);
        for (const PickupData& pickup : data.pickups) AddPickup(root, pickup, false);
        for (const IceData& ice : data.ice) AddIce(root, ice, speed);
        if (data.petBase) AddPetBase(root, *data.petBase, speed);
        if (data.finalWall) AddFinalWall(root, data.length, wall);
        return segment;
    };
}

void AddStats(SceneObject& managers, const Tuning& tuning) {
    auto& stats = managers.Add<StatsManager>();
    stats.baseMovementSpeed = tuning.courseSpeed;
    stats.heatUpgradePrices = tuning.heatPrices;
    stats.heatBonusPerLevel = tuning.heatPerLevel;
    stats.incomeUpgradePrices = tuning.incomePrices;
    stats.incomeBonusLevelList = tuning.incomeMultipliers;
    stats.heatPerBottle = tuning.heatPerBottle;
    stats.heatPerTorch = tuning.heatPerTorch;
}

void AddCourse(SceneObject& managers, const GameData& data) {
    auto& gameplay = managers.Add<GameplayManager>();
    float longest = 0;
    for (const LevelData& level : data.levels) {
        float length = 0;
        // Added empty and then filled through back(), so the segments keep the order that they
        // have in the data.
        gameplay.levels.emplace_back();
        for (const SegmentData& segment : level.segments) {
            gameplay.levels.back().levelSegments.push_back(SegmentTemplate(segment, data.tuning));
            length += segment.length;
        }
        // Segments of 40 and 60 make a level of 100. Only the longest level counts, as one
        // landscape has to serve them all.
        longest = std::max(longest, length);
    }

    SceneObject& course = managers.GetScene().AddObject("Course");
    gameplay.levelTransform = course.GetTransform();
    gameplay.spawnedLevelParent = course.AddChild("Segments").GetTransform();
    gameplay.transportLineMaterial = BuildBelts(managers.GetScene());

    const float height = HeightAboveSea(data.tuning.wall);
    // Starts kLeadIn behind the course's origin and is just as long, so it ends at that origin.
    AddConveyorFrame(course.AddChild("Lead-in", -kForward * BeltSurface::kLeadIn), BeltSurface::kLeadIn, height);
    BuildLandscape(course, longest, height);
}

}  // namespace

void BuildGame(Scene& scene, const GameData& data) {
    scene.Build([&] {
        SceneObject& managers = scene.AddObject("Managers");
        managers.Add<GameManager>();
        AddStats(managers, data.tuning);
        managers.AddChild("Torches").Add<ValuePickUpManager>().valuePickupTemplate = BuildTorch;
        // BuildBall runs before BuildCameras, which takes what it returns.
        BuildCameras(scene, BuildBall(scene.AddObject("Ball"), data.tuning));
        AddCourse(managers, data);
        BuildScreens(scene);
    });
}

}  // namespace marlowfen
