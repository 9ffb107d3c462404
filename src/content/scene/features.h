#pragma once

#include "content/data/game_data.h"
#include "engine/scene/scene_object.h"

// What can stand on a segment. Each is built under the segment's root, at the place that its data gives.
namespace marlowfen {

void AddHeatGate(SceneObject& segment, const HeatGateData& data);
void AddScaleGate(SceneObject& segment, const ScaleGateData& data);
void AddPickup(SceneObject& segment, const PickupData& data, bool frozen);
void AddIce(SceneObject& segment, const IceData& data, float courseSpeed);
void AddPetBase(SceneObject& segment, const PetBaseData& data, float courseSpeed);
/// The conveyor ends at `brink`, and the wall stands across a gap from it.
void AddFinalWall(SceneObject& segment, float brink, const WallTuning& tuning);

/// Makes `root` a torch; the pool of heat pickups is filled with these too.
SceneObject& BuildTorch(SceneObject& root);

}  // namespace marlowfen
