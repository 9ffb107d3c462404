/*
 * Puts together the materials that the game's meshes are drawn with. A function that returns a
 * reference keeps a single material in a local static, while one that returns by value builds
 * another at each call, so that its values can differ or be changed alone. Both kinds go through
 * `Share`, and values for a shader travel in a map under the names of its uniforms.
 */
#include "content/look/materials.h"

#include "content/look/palette.h"
#include "gameplay/gameplay_manager.h"

namespace marlowfen::materials {
namespace {

using namespace palette;

constexpr float kLandscapeVisibility = 5.5f;
/// For what has many pixels and few vertices: it keeps a software rasteriser busy while the rest is made ready.
constexpr int kFirst = -1;

// Takes the material by value and moves it, so no two results share one.
SharedMaterial Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

SharedMaterial Pane(Color color) {
    return Share({.color = color, .translucent = true});
}

// The repeat comes from `GameplayManager` instead of being set here, so the spacing of the marks
// follows the game's own constant.
SharedMaterial Chevrons(Color base, Color mark, float sweep) {
    return Share({.shader = "belt",
                  .order = kFirst,
                  .values = {{"_BaseColor", base},
                             {"_MarkColor", mark},
                             {"_Sweep", sweep},
                             {"_RepeatsPerUnit", GameplayManager::kConveyorRepeatsPerUnit}}});
}

// A feature left at 0 isn't part of the pattern, so a skin names just those it has.
struct Pattern {
    float warp = 0;
    float seams = 0;
    float studs = 0;
    float stars = 0;
    float hoops = 0;
};

struct Finish {
    float gloss = 0;
    float metal = 0;
    float baseGlow = 0;
    float markGlow = 0;
};

constexpr Finish kMetal{.gloss = 0.9f, .metal = 0.8f};
constexpr Finish kGleaming{.gloss = 1, .metal = 0.8f, .baseGlow = 0.25f};
constexpr Finish kMolten{.gloss = 0.3f, .markGlow = 1};
constexpr Finish kBlinding{.baseGlow = 0.9f, .markGlow = 1};

/// What ball.glsl makes a tier of.
struct Skin {
    Color base;
    Color mark;
    Pattern pattern;
    Finish finish;
};

// The switch has no default, so a compiler can warn when a new `BallLook` is left out. A value
// that matches no case falls through to an empty skin.
Skin SkinOf(BallLook look) {
    using enum BallLook;
    // clang-format off
    switch (look) {
        case Stone:     return {Rgb(0xDDCDB4), Rgb(0x6E6660), {.warp = 0.13f, .seams = 0.022f},   {.gloss = 0.12f}};
        case Iron:      return {Rgb(0xA9B8D0), Rgb(0x343B52), {.seams = 0.022f, .studs = 0.007f}, kMetal};
        case Copper:    return {Rgb(0xE8834A), Rgb(0x74301C), {.hoops = 0.075f},                  kMetal};
        case Gold:      return {Rgb(0xFFD43B), Rgb(0xE8860C), {.stars = 0.068f},                  kGleaming};
        case Magma:     return {Rgb(0x3A1A1C), Rgb(0xFFB32B), {.warp = 0.16f, .seams = 0.05f},    kMolten};
        case WhiteHeat: return {kWhite,        Rgb(0xFFA31F), {.warp = 0.2f, .seams = 0.04f},     kBlinding};
    }
    // clang-format on
    return {};
}

}  // namespace

// Made at the first call and kept until the program ends, so the reference stays good for callers
// that hold on to it. The other functions that return a reference work the same way.
const SharedMaterial& Painted() {
    static const SharedMaterial material = Share({});
    return material;
}

const SharedMaterial& Landscape() {
    static const SharedMaterial material = Share({.visibility = kLandscapeVisibility});
    return material;
}

const SharedMaterial& Backdrop() {
    static const SharedMaterial material = Share({.order = kFirst, .values = {{"_BACKDROP", 1.0f}}});
    return material;
}

const SharedMaterial& Glass() {
    static const SharedMaterial material = Pane(kWhite);
    return material;
}

const SharedMaterial& Carpet() {
    // Comes before `Shadow`, which has -1. With an equal or higher order the carpet could be
    // painted over the shadows that fall on it.
    static const SharedMaterial material = Share({.translucent = true, .order = -2});
    return material;
}

const SharedMaterial& Shadow() {
    static const SharedMaterial material = Share({.translucent = true, .order = -1});
    return material;
}

const SharedMaterial& GoodGate() {
    static const SharedMaterial material = Pane(kGood);
    return material;
}

const SharedMaterial& BadGate() {
    static const SharedMaterial material = Pane(kBad);
    return material;
}

const SharedMaterial& ScaleGate() {
    static const SharedMaterial material = Pane(kScale);
    return material;
}

SharedMaterial Belt() {
    return Chevrons(kBelt, kChevron, 0.6f);
}

SharedMaterial BottleBelt() {
    return Chevrons(Darker(kPetBase, 0.55f), Darker(kPetBase, 0.25f), 0.25f);
}

SharedMaterial Ball(BallLook look) {
    // `Pattern` and `Finish` are packed by hand, so the order inside each Vec4 is an agreement
    // with the shader, and `warp` goes on its own although it stands first in its struct. Iron
    // gives a pattern of (0.022, 0.007, 0, 0), a warp of 0 and a finish of (0.9, 0.8, 0, 0).
    const auto [base, mark, pattern, finish] = SkinOf(look);
    return Share({.shader = "ball",
                  .values = {{"_BaseColor", base},
                             {"_MarkColor", mark},
                             {"_Pattern", Vec4(pattern.seams, pattern.studs, pattern.stars, pattern.hoops)},
                             {"_Warp", pattern.warp},
                             {"_Finish", Vec4(finish.gloss, finish.metal, finish.baseGlow, finish.markGlow)}}});
}

SharedMaterial Glacier(float depth) {
    // These are the three colours that `Stratum` in the landscape models blends for the ice beside
    // the wall. Choosing another one here means choosing it there too, or the wall stands out from
    // its surroundings. The visibility is the landscape's for the same reason.
    return Share(
        {.shader = "glacier",
         .visibility = kLandscapeVisibility,
         .values = {{"_BaseColor", kIce}, {"_MarkColor", kGlacier}, {"_DeepColor", kAbyss}, {"_Depth", depth}}});
}

}  // namespace marlowfen::materials
