/*
 * Turns a scene into a `DrawList`. For each pass, `Compose` makes a `PassComposer`, whose `Gather`
 * picks the live things of one layer that the pass's `Frustum` sees and gives each a rank.
 * `PourInto` then sorts them by rank, appends their geometry to the shared vertex and index
 * arrays, and opens a new batch wherever the material or `onTop` changes. The batches hold bare
 * pointers to materials, so the list must be drawn while those live.
 */
#include "render/compose.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/input/widget.h"
#include "engine/visuals/camera.h"
#include "render/pour.h"

namespace marlowfen {
namespace {

// Batches are told apart by the address of the material, so sharing this one lets neighbouring
// images merge into one draw call.
const Material kImageMaterial{.shader = kImageShader, .translucent = true};
const Material kTextMaterial{.shader = kTextShader, .translucent = true};
const Material kParticleMaterial{.shader = kParticleShader, .translucent = true};

/// How far from its emitter a particle may show.
constexpr float kParticleReach = 3;
/// A thing whose radius is a smaller share of its distance is a speck, and is left out.
constexpr float kSpeck = 0.0062f;

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const View& view) : _hazeEnd(view.hazeRange.y) {
        // The rows of the matrix give a point's clip coordinates. A point is in view sideways
        // while -w <= x <= w, so w + x and w - x are two of the sides, and likewise for y.
        const Mat4 rows = glm::transpose(view.viewProjection);
        _depth = rows[3];
        _sides = {_depth + rows[0], _depth - rows[0], _depth + rows[1], _depth - rows[1]};
        // With unit normals, a dot product is a distance that can be set against a radius.
        for (Vec4& side : _sides) side /= glm::length(Vec3(side));
    }

    bool Sees(Vec3 center, float radius, float visibility) const {
        const Vec4 point(center, 1);
        const float depth = glm::dot(_depth, point);
        // An empty thing has radius 0 and is dropped. At depth 10 a radius must exceed 0.062 not
        // to be a speck; on the canvas the depth is 1 everywhere.
        return radius > 0 && radius > depth * kSpeck && depth - radius < _hazeEnd * visibility &&
               std::ranges::all_of(_sides, [&](Vec4 side) { return glm::dot(side, point) > -radius; });
    }

private:
    float _hazeEnd;
    Vec4 _depth;
    std::array<Vec4, 4> _sides;
};

/// Gathers what one pass shows, and pours it into the list in the right order.
class PassComposer {
public:
    PassComposer(Layer layer, Pass pass) : _layer(layer), _pass(std::move(pass)), _frustum(_pass.view) {}

    void Gather(const Scene& scene) {
        for (const MeshRenderer* renderer : scene.All<MeshRenderer>()) {
            if (Shows(*renderer) && renderer->mesh && renderer->material) {
                AddMesh(*renderer, *renderer->mesh, *renderer->material);
            }
        }
        for (const Image* image : scene.All<Image>()) {
            if (Shows(*image) && image->sprite && image->fillAmount > 0) {
                AddMesh(*image, *image->sprite, kImageMaterial);
            }
        }
        for (const Text* text : scene.All<Text>()) {
            if (!Shows(*text)) continue;
            // Text is centred, so half its width stays within this while its letters advance two
            // capital heights or less on average.
            const float reach = text->style.size * static_cast<float>(text->text.size());
            Add(*text, kTextMaterial, Vec3(0), Vec3(reach, 0, 0), text->style.onTop);
        }
        for (const ParticleSystem* system : scene.All<ParticleSystem>()) {
            if (Shows(*system) && !system->Particles().empty()) {
                Add(*system, kParticleMaterial, Vec3(0), Vec3(kParticleReach, 0, 0), false);
            }
        }
    }

    void PourInto(Font& font, DrawList& list) {
        // Equal ranks keep the order of gathering, so on the canvas an object's text lands over
        // its own image.
        std::ranges::stable_sort(_items, {}, &Item::rank);
        for (const Item& item : _items) {
            std::vector<Batch>& batches = _pass.batches;
            // Only neighbours merge: materials A, A, B, A make three batches.
            if (batches.empty() || batches.back().material != item.material || batches.back().onTop != item.onTop) {
                batches.push_back({item.material, item.onTop, list.indices.size()});
            }
            std::visit([&](const auto* thing) { PourThing(*thing, font, list); }, item.thing);
            batches.back().indexCount = list.indices.size() - batches.back().firstIndex;
        }
        list.passes.push_back(std::move(_pass));
    }

private:
    struct Item {
        std::variant<const MeshRenderer*, const Image*, const Text*, const ParticleSystem*> thing;
        const Material* material;
        bool onTop;
        /// On top or not, translucent or not, the material's order, and the place among its equals.
        std::tuple<bool, bool, int, double> rank;
    };

    bool Shows(const Component& component) const {
        const Layer layer = component.Object().layer;
        // Things that ignore rays are still drawn with the world.
        return component.IsLive() && (layer == Layer::IgnoreRays ? Layer::World : layer) == _layer;
    }

    template <class Thing>
    void AddMesh(const Thing& thing, const Mesh& mesh, const Material& material) {
        Add(thing, material, (mesh.lower + mesh.upper) * 0.5f, (mesh.upper - mesh.lower) * 0.5f, false);
    }

    template <class Thing>
    void Add(const Thing& thing, const Material& material, Vec3 localCenter, Vec3 halfSize, bool onTop) {
        const Pose& pose = thing.GetTransform().WorldPose();
        const Vec3 center = pose.ToOuter(localCenter);
        // A sphere round the box, so its rotation does not matter: at scale 1, half sizes 3, 4 and
        // 0 give a radius of 5.
        if (!_frustum.Sees(center, glm::length(halfSize * pose.scale), material.visibility)) return;
        if (_layer == Layer::Screen) {
            // On the canvas the object's serial alone decides; the material's order and `onTop`
            // have no say.
            _items.push_back({&thing, &material, true, {true, true, 0, thing.Object().Serial()}});
        } else {
            // Translucent things go from far to near: depths 5 and 9 rank as -5 and -9, so the
            // farther one is poured first.
            const double place = material.translucent ? -GroundDepth(center) : MaterialIndex(material);
            _items.push_back({&thing, &material, onTop, {onTop, material.translucent, material.order, place}});
        }
    }

    // Height is left out, so that a sign always comes after the pane that it hangs in front of.
    double GroundDepth(Vec3 point) const {
        const Pose& eye = _pass.view.eye;
        return glm::dot(point - eye.position, eye.rotation * kForward * Vec3(1, 0, 1));
    }

    // Solids of one material go together, and the materials in the order in which they were first seen.
    double MaterialIndex(const Material& material) {
        const auto index = std::ranges::find(_materials, &material) - _materials.begin();
        if (index == std::ssize(_materials)) _materials.push_back(&material);
        return static_cast<double>(index);
    }

    void PourThing(const MeshRenderer& renderer, Font& /*font*/, DrawList& list) const { Pour(renderer, list); }
    void PourThing(const Image& image, Font& /*font*/, DrawList& list) const { Pour(image, list); }
    void PourThing(const Text& text, Font& font, DrawList& list) const { Pour(text, _pass.view, font, list); }
    void PourThing(const ParticleSystem& system, Font& /*font*/, DrawList& list) const {
        Pour(system, _pass.view, list);
    }

    Layer _layer;
    Pass _pass;
    // Has to stay below `_pass`, from whose view it is built.
    Frustum _frustum;
    std::vector<Item> _items;
    std::vector<const Material*> _materials;
};

Pass CameraPass(const Camera& camera) {
    return {.view = {camera.ViewProjection(), camera.GetTransform().WorldPose(), camera.hazeRange, camera.veil},
            .target = camera.target,
            .background = camera.background};
}

Pass CanvasPass(Vec2 screenSize) {
    constexpr Vec2 kNoHaze{1e4f, 2e4f};
    // A screen of 800 by 1600 with a canvas scale of 2 spans -200 to 200 and -400 to 400, with the
    // origin in the middle.
    const Vec2 half = glm::max(screenSize, Vec2(1)) / CanvasScale(screenSize) * 0.5f;
    return {.view = {.viewProjection = glm::ortho(-half.x, half.x, -half.y, half.y), .hazeRange = kNoHaze}};
}

}  // namespace

void Compose(const Scene& scene, Font& font, DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.passes.clear();

    const auto compose = [&](Layer layer, Pass pass) {
        PassComposer composer(layer, std::move(pass));
        composer.Gather(scene);
        composer.PourInto(font, list);
    };
    // Targets come first in the list, so that they are ready for the world pass to show.
    for (const Camera* camera : scene.All<Camera>()) {
        if (camera->IsLive() && camera->target) compose(Layer::Effect, CameraPass(*camera));
    }
    compose(Layer::World, CameraPass(Camera::Main(scene)));
    compose(Layer::Screen, CanvasPass(scene.host.screenSize));
}

}  // namespace marlowfen
