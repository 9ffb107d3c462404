/*
 * Strews scenery along the course and hangs a sky around the main camera. BuildLandscape puts one
 * root under the course, lets AddBackdrop set the colours and the dome, then runs Strew for each
 * kind of thing. The random draws start from fixed seeds, so the same course length and sea level
 * give the same view.
 */
#include "content/scene/landscape.h"

#include "content/decor/motions.h"
#include "content/decor/wall.h"
#include "content/look/models.h"
#include "content/scene/parts.h"
#include "engine/visuals/camera.h"

namespace marlowfen {
namespace {

// The landscape goes on this far before and beyond the course, which is further than one can see.
constexpr float kBehind = 80;
constexpr float kBeyond = 600;

/// How one kind of thing is strewn along the course. A pair is a lowest and a highest value.
struct Strewing {
    SharedMesh (*model)(Random&);
    float spacing;
    Vec2 aside;
    Vec2 height;
    Vec2 radius;
    /// Chosen for the view from the main menu.
    std::uint32_t seed;
};

void Strew(SceneObject& parent, float courseLength, const Strewing& kind) {
    Random random(kind.seed);
    // Odd on purpose of use: the sides alternate in twos, so a mesh that comes round again is on
    // the other side.
    constexpr std::size_t kVariants = 5;
    std::vector<SharedMesh> variants(kVariants);
    for (SharedMesh& variant : variants) variant = kind.model(random);

    // The fraction is dropped: a course of 200 at a spacing of 75 gives 880 / 75, so 11 things.
    const auto count = static_cast<std::size_t>((kBehind + courseLength + kBeyond) / kind.spacing);
    for (std::size_t i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // Thing i keeps to its own slot along z: at a spacing of 75 the first lies between -80 and
        // -5. Another order of draws, or one more, changes the view that the seed was chosen for.
        const Vec3 position{side * random.Range(kind.aside.x, kind.aside.y), random.Range(kind.height.x, kind.height.y),
                            (static_cast<float>(i) + random.Range(0, 1)) * kind.spacing - kBehind};
        SceneObject& landmark = parent.AddChild("Landmark", position);
        Show(landmark, variants[i % kVariants], materials::Landscape());
        landmark.GetTransform().SetLocalScale(Vec3(random.Range(kind.radius.x, kind.radius.y)));
    }
}

void AddBackdrop(SceneObject& landscape) {
    Scene& scene = landscape.GetScene();
    scene.shaderGlobals["_SkyColor"] = palette::kSky;
    scene.shaderGlobals["_HorizonColor"] = palette::kHorizon;
    scene.shaderGlobals["_SeaColor"] = palette::kSea;

    Camera& camera = Camera::Main(scene);
    camera.background = palette::kSea;
    SceneObject& backdrop = landscape.AddChild("Backdrop");
    // Smaller than the far plane, or the camera would clip it away.
    Show(backdrop, models::Dome(camera.farPlane * 0.9f), materials::Backdrop());
    backdrop.Add<Follow>().target = camera.GetTransform();
}

}  // namespace

void BuildLandscape(SceneObject& course, float courseLength, float heightAboveSea) {
    SceneObject& landscape = course.AddChild("Landscape");
    course.Add<HideBehindWall>().scenery = landscape;
    AddBackdrop(landscape);

    // With the sea 30 below the belt, floes lie between -30.5 and -30. The clouds' heights do not
    // follow the sea.
    const float sea = -heightAboveSea;
    const Strewing floes{models::Floe, 8, {24, 95}, {sea - 0.5f, sea}, {2.5f, 9}, 10};
    const Strewing farFloes{models::Floe, 15, {95, 330}, {sea - 0.5f, sea}, {8, 20}, 11};
    const Strewing icebergs{models::Peak, 75, {55, 90}, {sea, sea}, {14, 24}, 12};
    const Strewing mountains{models::Peak, 28, {115, 330}, {sea, sea}, {52, 84}, 13};
    const Strewing lowClouds{models::Cloud, 70, {17, 42}, {-26, -9}, {4, 7}, 14};
    const Strewing highClouds{models::Cloud, 54, {28, 190}, {22, 62}, {13, 26}, 15};
    for (const Strewing& kind : {floes, farFloes, icebergs, mountains, lowClouds, highClouds}) {
        Strew(landscape, courseLength, kind);
    }
}

}  // namespace marlowfen
