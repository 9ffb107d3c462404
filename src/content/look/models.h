#pragma once

#include "content/look/model.h"
#include "engine/random.h"

// Every model stands on y 0 and faces the camera, unless it says otherwise. One without arguments is made only once.
namespace marlowfen::models {

// The ball and its company (ball_models.cpp)

/// Centred, of diameter 1, for ball.glsl.
const SharedMesh& Ball();
/// Centred, of diameter 1. The stronger the pet, from 0 to 1, the redder it is.
SharedMesh Pet(float strength);
/// Of radius 1.
const SharedMesh& Shadow();
const SharedMesh& Glow();
/// Hangs over a ball that stands on the origin.
const SharedMesh& ArmRod();
/// One finger of the claw, from its hinge; it curls around a ball on its -x side.
const SharedMesh& ArmFinger();

// The conveyor (conveyor_models.cpp)

inline constexpr float kBottleBeltHalfWidth = 0.5f;
inline constexpr float kRailLength = 4;

/// One unit long.
SharedMesh BeltSurface(float halfWidth);
/// For both belts, `kRailLength` long.
const SharedMesh& Rails();
/// All that shows of a roller, on the right. It is a mesh of its own so that the far ones are culled as specks.
const SharedMesh& RollerEnd();
SharedMesh Legs(float height);
/// Where both belts end.
const SharedMesh& EndDrum();

// What stands on it (course_models.cpp)

inline constexpr float kGateHeight = 2.45f;
inline constexpr float kIceHeight = 1.4f;
inline constexpr float kTorchHeight = 0.62f;

/// White, for the material to colour.
const SharedMesh& GatePane();
const SharedMesh& GateFittings();
/// Ends at z 0.
SharedMesh GateCarpet(float length);
const SharedMesh& Torch();
/// These two are centred.
const SharedMesh& Cash();
const SharedMesh& Bottle();
/// Its far face is at z 0.
SharedMesh Ice(float width, float depth);

// The pet base (pet_base_models.cpp)

inline constexpr float kPenWidth = 1.6f;
inline constexpr Vec3 kMuzzle{0, 0.62f, 0.85f};
inline constexpr Vec3 kPenSign{0, 1.75f, 0.55f};

const SharedMesh& Cannon();
const SharedMesh& Collector();
const SharedMesh& Pen();
const SharedMesh& PurpleWall();
/// Three lanes that begin at z 0.
SharedMesh FiringRange(float length);

// The landscape (landscape_models.cpp)

/// Seen from inside. It ends where the sea has its plain colour, which the camera's background carries on.
SharedMesh Dome(float radius);
/// Each about one unit in radius, and different every time.
SharedMesh Floe(Random& random);
SharedMesh Peak(Random& random);
SharedMesh Cloud(Random& random);

struct WallSize {
    float width;
    float depth;      ///< how far down it can be melted
    float thickness;  ///< of the layer that melts
    float height;     ///< from its top to the sea
};

// The wall's top front edge runs through the origin.
/// The ice and snow beside, below and behind the wall.
SharedMesh Glacier(const WallSize& wall);
/// The wall itself, unmelted.
SharedMesh WallFace(const WallSize& wall);
/// What shows where it has melted; one unit high, downwards.
SharedMesh WallBack(const WallSize& wall);

}  // namespace marlowfen::models
