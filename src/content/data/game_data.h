#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "gameplay/course/scriptable_world.h"

// What the files under assets/ say, once read and checked. A place is (x, z): x across the lane from its middle,
// z along the course from the start of the segment.
namespace marlowfen {

enum class BallLook { Stone, Iron, Copper, Gold, Magma, WhiteHeat };

struct TierData {
    int heat = 0;
    BallLook look = BallLook::Stone;
};

struct WallTuning {
    int tickMilliseconds = 0;
    float sinkSpeed = 0;
    float depth = 0;  ///< from its top to its foot
};

struct Tuning {
    float courseSpeed = 0;
    float steeringSensitivity = 0;
    std::vector<TierData> tiers;
    std::vector<int> heatPrices;
    int heatPerLevel = 0;
    std::vector<int> incomePrices;
    std::vector<float> incomeMultipliers;
    int heatPerTorch = 0;
    int heatPerBottle = 0;
    WallTuning wall;
};

/// A carpet that ends at its gate.
struct GateAreaData {
    float length = 0;
    float secondsPerStep = 0;
};

struct HeatGateData {
    Vec2 place{0};
    int value = 0;
    std::optional<GateAreaData> area;
};

struct ScaleGateData {
    Vec2 place{0};
    float scale = 1;
};

enum class PickupKind { Torch, Cash, Bottle };

struct PickupData {
    PickupKind kind = PickupKind::Cash;
    Vec2 place{0};
};

struct IceData {
    Vec2 place{0};  ///< the middle of its near face
    float width = 0;
    int health = 0;
    float meltRate = 0;
    std::vector<PickupData> frozen;  ///< cash and bottles, placed from the middle of the near face
};

struct PenData {
    int neededHeat = 0;
    int petHeat = 0;
};

struct PetBaseData {
    float z = 0;  ///< of its gun and trigger
    int heat = 0;
    int transferMilliseconds = 0;
    std::vector<PenData> pens;  ///< three, from left to right
};

struct SegmentData {
    std::string name;
    float length = 0;
    std::vector<HeatGateData> heatGates;
    std::vector<ScaleGateData> scaleGates;
    std::vector<PickupData> pickups;
    std::vector<IceData> ice;
    std::optional<PetBaseData> petBase;
    bool finalWall = false;  ///< the conveyor ends with this segment, and the wall stands beyond it
};

struct LevelData {
    std::string name;
    std::vector<SegmentData> segments;
};

struct GameData {
    Tuning tuning;
    std::vector<LevelData> levels;
    std::vector<ScriptableWorld> worlds;
};

}  // namespace marlowfen
