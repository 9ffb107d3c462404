#include "content/scene/cameras.h"

#include "content/decor/win_screen_veil.h"
#include "engine/scene/scene.h"
#include "engine/visuals/camera.h"
#include "gameplay/set_interactive_shader_effects.h"

namespace marlowfen {
namespace {

struct Shot {
    Vec3 position;
    Vec2 pitchAndYaw;
    float fieldOfView;
    float blendSeconds;
    Vec3 followShare{0};
    float followLag = 0;
};

// A cut, because the course is replaced in that frame and any way back from the wall leads through the conveyor.
constexpr Shot kMenu{{2.0f, 1.35f, -5.6f}, {8.6f, -19.65f}, 52, 0};
// It follows along z only while the arm carries the ball across to the wall.
constexpr Shot kRun{{-0.1f, 5, -7}, {18.5f, 0}, 65, 0.7f, {0.25f, 0, 1}, 0.14f};
// A long lens, which keeps the pens legible at the far end of their approach.
constexpr Shot kPetBase{{0, 9, -15}, {19.3f, 0}, 33, 0.7f};
constexpr Shot kFinish{{0, 1.9f, -12.5f}, {8, 0}, 60, 0.8f, {0.6f, 1, 1}, 0.1f};

VirtualCamera& AddShot(Scene& scene, const Shot& shot, Transform& ball) {
    auto& camera = scene.AddObject("Point of view").Add<VirtualCamera>();
    camera.GetTransform().SetLocalPose({shot.position, Euler({shot.pitchAndYaw, 0})});
    camera.fieldOfView = shot.fieldOfView;
    camera.blendSeconds = shot.blendSeconds;
    camera.follow = ball;
    camera.followShare = shot.followShare;
    camera.followLag = shot.followLag;
    return camera;
}

void AddWarmthCamera(Scene& scene, Transform& ball) {
    SceneObject& object = scene.AddObject("Warmth camera");
    object.GetTransform().SetLocalPose({{0, 4, 0}, Euler({90, 0, 0})});
    auto& camera = object.Add<Camera>();
    // Wider than anything drawn into it reaches, so the texture's rim is black.
    camera.orthographicSize = 6;
    camera.target = std::make_shared<const RenderTexture>();
    auto& publisher = object.Add<SetInteractiveShaderEffects>();
    publisher.rt = camera.target;
    publisher.target = ball;
}

}  // namespace

void BuildCameras(Scene& scene, BallHandler& ball) {
    SceneObject& main = scene.AddObject("Main camera");
    main.Add<Camera>().hazeRange = {34, 92};
    main.Add<CameraRig>();
    main.Add<WinScreenVeil>();

    ball.mainMenuCamera = AddShot(scene, kMenu, ball.GetTransform());
    ball.gameplayCamera = AddShot(scene, kRun, ball.GetTransform());
    ball.petBaseCamera = AddShot(scene, kPetBase, ball.GetTransform());
    ball.finishCamera = AddShot(scene, kFinish, ball.GetTransform());
    AddWarmthCamera(scene, ball.GetTransform());
}

}  // namespace marlowfen
