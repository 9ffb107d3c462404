#include "content/look/materials.h"

#include "content/look/palette.h"

namespace marlowfen::materials {
namespace {

using namespace palette;

constexpr float kLandscapeVisibility = 5.5f;
/// For what has many pixels and few vertices: it keeps a software rasteriser busy while the rest is made ready.
constexpr int kFirst = -1;

SharedMaterial Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

SharedMaterial Pane(Color color) {
    return Share({.color = color, .translucent = true});
}

SharedMaterial Chevrons(Color base, Color mark, float sweep) {
    return Share(
        {.shader = "belt", .order = kFirst, .values = {{"_BaseColor", base}, {"_MarkColor", mark}, {"_Sweep", sweep}}});
}

/// What ball.glsl makes a tier of.
struct Skin {
    Color base;
    Color mark;
    float warp = 0;
    float seams = 0;
    float studs = 0;
    float stars = 0;
    float hoops = 0;
    float gloss = 0;
    float metal = 0;
    float baseGlow = 0;
    float markGlow = 0;
};

Skin SkinOf(BallLook look) {
    switch (look) {
        case BallLook::Stone:
            return {.base = Rgb(0xDDCDB4), .mark = Rgb(0x6E6660), .warp = 0.13f, .seams = 0.022f, .gloss = 0.12f};
        case BallLook::Iron:
            return {.base = Rgb(0xA9B8D0),
                    .mark = Rgb(0x343B52),
                    .seams = 0.022f,
                    .studs = 0.007f,
                    .gloss = 0.9f,
                    .metal = 0.8f};
        case BallLook::Copper:
            return {.base = Rgb(0xE8834A), .mark = Rgb(0x74301C), .hoops = 0.075f, .gloss = 0.9f, .metal = 0.8f};
        case BallLook::Gold:
            return {.base = Rgb(0xFFD43B),
                    .mark = Rgb(0xE8860C),
                    .stars = 0.068f,
                    .gloss = 1,
                    .metal = 0.8f,
                    .baseGlow = 0.25f};
        case BallLook::Magma:
            return {.base = Rgb(0x3A1A1C),
                    .mark = Rgb(0xFFB32B),
                    .warp = 0.16f,
                    .seams = 0.05f,
                    .gloss = 0.3f,
                    .markGlow = 1};
        case BallLook::WhiteHeat: break;
    }
    return {
        .base = Rgb(0xFFFFFF), .mark = Rgb(0xFFA31F), .warp = 0.2f, .seams = 0.04f, .baseGlow = 0.9f, .markGlow = 1};
}

}  // namespace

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
    const Skin skin = SkinOf(look);
    return Share({.shader = "ball",
                  .values = {{"_BaseColor", skin.base},
                             {"_MarkColor", skin.mark},
                             {"_Pattern", Vec4(skin.seams, skin.studs, skin.stars, skin.hoops)},
                             {"_Warp", skin.warp},
                             {"_Finish", Vec4(skin.gloss, skin.metal, skin.baseGlow, skin.markGlow)}}});
}

SharedMaterial Glacier(float depth) {
    return Share(
        {.shader = "glacier",
         .visibility = kLandscapeVisibility,
         .values = {{"_BaseColor", kIce}, {"_MarkColor", kGlacier}, {"_DeepColor", kAbyss}, {"_Depth", depth}}});
}

}  // namespace marlowfen::materials
