/*
 * Checks how a scene becomes a `DrawList`: what is left out, what shares a batch, in which order
 * things are drawn and which pass they land in. A test fills the scene, mostly through `Show`, and
 * then `Drawn` composes it and translates the batches of one pass back into positions. `list` is
 * filled anew by each call of `Drawn`, so checks on batches and passes must come after one.
 */
#include "render/compose.h"

#include <gmock/gmock.h>

#include "engine/visuals/camera.h"
#include "engine/visuals/image.h"
#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/text.h"
#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

using testing::ElementsAre;

/// A camera at the origin that looks along z. Each thing shown is one triangle, and is known by its position.
class Composing : public SceneFixture {
protected:
    // The haze ends at 50, so a thing at z = 60 is left out, while the landmark at 70 is still
    // drawn thanks to its visibility of 2.
    Composing() { Make<Camera>().hazeRange = {40, 50}; }

    // The first corner lies at the origin, so scaling an object cannot move that corner away from
    // the object's position. `Drawn` relies on this to recognise things.
    static std::shared_ptr<const Mesh> Triangle() {
        Mesh mesh{
            .positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .uvs = std::vector(3, Vec2(0)), .triangles = {0, 1, 2}};
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        return std::make_shared<const Mesh>(mesh);
    }

    static std::shared_ptr<Material> Share(const Material& material) { return std::make_shared<Material>(material); }

    SceneObject& Show(Vec3 position, const std::shared_ptr<Material>& material) {
        auto& renderer = Make<MeshRenderer>(position);
        renderer.mesh = Triangle();
        renderer.material = material;
        return renderer.Object();
    }

    /// What a pass draws, in order.
    std::vector<Vec3> Drawn(std::size_t pass = 0) {
        Compose(scene, font, list);
        std::vector<Vec3> drawn;
        for (const Batch& batch : list.passes.at(pass).batches) {
            // Three indices make a triangle, and the first of them leads to the corner that marks
            // the position.
            for (std::size_t i = 0; i < batch.indexCount; i += 3) {
                drawn.push_back(list.vertices.at(list.indices.at(batch.firstIndex + i)).position);
            }
        }
        return drawn;
    }

    std::shared_ptr<Material> solid = Share({});
    Font font{MARLOWFEN_BUILT_ASSETS "/fonts/LeagueSpartan-Black.otf"};
    DrawList list;
};

TEST_F(Composing, LeavesOutWhatCannotBeSeen) {
    // `partlyIn` spans x from -4 to -3. The first corner of `large` is far outside the view, but
    // at scale 20 its triangle reaches from x = -20 to x = 0.
    const Vec3 ahead(0, 0, 10), partlyIn(-4, 0, 10), large(-20, 0, 10), landmark(0, 0, 70);
    for (const Vec3 seen : {ahead, partlyIn}) Show(seen, solid);
    Show(large, solid).GetTransform().SetLocalScale(Vec3(20));
    Show(landmark, Share({.visibility = 2}));

    // In turn: behind the camera, right, left, above, below, and beyond the haze.
    for (const Vec3 unseen : {Vec3(0, 0, -5), {6, 0, 10}, {-6, 0, 10}, {0, 8, 10}, {0, -8, 10}, {0, 0, 60}}) {
        Show(unseen, solid);
    }
    // These three stand where `ahead` is seen, so only being inactive, disabled or of no size can
    // keep them out. Any that slipped through would show as a repeated position.
    Show(ahead, solid).SetActive(false);
    Show(ahead, solid).Get<MeshRenderer>().SetEnabled(false);
    Show(ahead, solid).GetTransform().SetLocalScale(Vec3(0));

    EXPECT_THAT(Drawn(), ElementsAre(ahead, partlyIn, large, landmark));
}

TEST_F(Composing, DrawsAllSolidsOfOneMaterialInOneCall) {
    const auto other = Share({});
    // The materials alternate, so joining only neighbours in creation order would give 1000
    // batches instead of two.
    for (int i = 0; i < 1000; ++i) Show({0, 0, 5 + i % 7}, i % 2 == 0 ? solid : other);

    EXPECT_EQ(Drawn().size(), 1000);
    EXPECT_EQ(list.passes[0].batches.size(), 2);
}

TEST_F(Composing, DrawsSolidsByOrderThenTranslucentThingsFromBackToFront) {
    const auto glass = Share({.translucent = true});
    const Vec3 nearGlass(0, 0, 5), farGlass(0, 0, 15), mist(0, 0, 10), shadow(0, 0, 4), sky(0, 0, 30), rock(0, 0, 3);
    Show(nearGlass, glass);
    Show(farGlass, glass);
    Show(mist, Share({.translucent = true}));
    Show(shadow, Share({.translucent = true, .order = -1}));
    Show(sky, Share({.order = 1}));
    Show(rock, solid);

    // Order counts before distance: `shadow` has order -1 and comes before the other translucent
    // things, though it is the nearest of them. Those of order 0 follow from z = 15 to 10 to 5,
    // with `mist` between two things that share a material.
    EXPECT_THAT(Drawn(), ElementsAre(rock, sky, shadow, farGlass, mist, nearGlass));
}

TEST_F(Composing, ATextOnTopComesLastAndIgnoresDepth) {
    auto& text = Make<Text>({0, 0, 20});
    text.text = "7";
    text.style.onTop = true;
    Show({0, 0, 5}, Share({.translucent = true, .order = 9}));

    // Only z is compared, since the corners of a glyph are offset from the text's position in x
    // and y.
    EXPECT_EQ(Drawn().back().z, 20);
    EXPECT_FALSE(list.passes[0].batches.front().onTop);
    EXPECT_TRUE(list.passes[0].batches.back().onTop);
}

TEST_F(Composing, EachLayerHasItsPassAndNewerWidgetsLieOverOlder) {
    auto& effects = Make<Camera>();
    effects.target = std::make_shared<const RenderTexture>();
    const Vec3 world(0, 0, 5), ignoringRays(0, 0, 6), effect(0, 0, 7), older(100, 0, 0), newer(-100, 0, 0);
    Show(world, solid);
    Show(ignoringRays, solid).layer = Layer::IgnoreRays;
    Show(effect, solid).layer = Layer::Effect;
    auto& image = Make<Image>(older);
    image.sprite = Triangle();
    image.Object().layer = Layer::Screen;
    // This one is a plain mesh and `older` is an image, so the order by age must hold across both
    // kinds. At x = 100 and -100 neither would be in the view of the world's camera.
    Show(newer, solid).layer = Layer::Screen;

    EXPECT_THAT(Drawn(0), ElementsAre(effect));
    EXPECT_THAT(Drawn(1), ElementsAre(world, ignoringRays));
    EXPECT_THAT(Drawn(2), ElementsAre(older, newer));
    EXPECT_EQ(list.passes[0].target, effects.target);
}

}  // namespace
}  // namespace marlowfen
