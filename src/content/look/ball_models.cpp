/*
 * Puts together round, lathed and boxed parts, coloured by vertex, into the ball, the pets and the
 * arm, along with flat spots for shadow and glow. Fixed shapes are made on the first call and kept
 * in a static, so later calls return the same mesh. The pet depends on its strength, so each call
 * builds a new one.
 */
#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {

using namespace palette;

const SharedMesh& Ball() {
    static const SharedMesh mesh =
        Model().Ball(0.5f, 36, {}).Repaint([](Vec3, Vec3 normal, Color) { return Color(normal, 1); }).Finish();
    return mesh;
}

SharedMesh Pet(float strength) {
    // Runs from yellow through orange to red: 0.25 is halfway to orange, 0.75 halfway to red, and
    // the branches meet at pure orange. Strength should stay within 0 to 1, as mix carries on past
    // its ends.
    const Color body = strength < 0.5f ? glm::mix(kHeatYellow, kHeatOrange, strength * 2)
                                       : glm::mix(kHeatOrange, kHeatRed, strength * 2 - 1);
    Model pet;
    // The tint is strongest at the poles, at 0.35, and fades to none at the equator.
    pet.Ball(0.5f, 14, {body, 0.5f, 0.45f}).Repaint([](Vec3, Vec3 normal, Color color) {
        return glm::mix(color, normal.y > 0 ? kHeatYellow : kHeatRed, glm::abs(normal.y) * 0.35f);
    });
    pet.At({0, 0.42f, 0.1f}, {15, 0, -10}).Lathe({{0.17f, 0}, {0.16f, 0.14f}, {0, 0.42f}}, 6, {kHeatYellow, 0, 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
        pet.At({side * 0.18f, 0.17f, -0.37f}, {20, 0, 0}, {1, 1.15f, 0.7f}).Ball(0.17f, 8, {kWhite, 0, 0.8f});
        // Smaller than the white and further out along negative z, so that it shows in front.
        pet.At({side * 0.16f, 0.19f, -0.46f}, {20, 0, 0}, {1, 1.2f, 0.6f}).Ball(0.09f, 6, {kInk, 0, 1});
    }
    return pet.Finish();
}

const SharedMesh& Shadow() {
    static const SharedMesh mesh = Model().Spot(Rgb(0x0B0F26, 0.55f)).Finish();
    return mesh;
}

const SharedMesh& Glow() {
    static const SharedMesh mesh = Model().Spot(kWhite).Finish();
    return mesh;
}

const SharedMesh& ArmRod() {
    static const SharedMesh mesh = [] {
        Model arm;
        arm.At({0, 1.25f, 0}).Drum(0.36f, 0.3f, 14, {kRail, 0.6f});
        arm.At({0, 1.5f, 0}).Drum(0.27f, 0.24f, 14, {kAccent, 0.6f});
        arm.At({0, 0, 0}).Lathe({{0.09f, 1.5f}, {0.09f, 3.2f}}, 10, {kSteel, 1});
        arm.At({0, 3.2f, 0}).Drum(0.24f, 0.3f, 12, {kAccent, 0.6f});
        arm.At({0, 0, 0}).Lathe({{0.17f, 3.2f}, {0.17f, 8}, {0.17f, 40}}, 12, {kRail, 0.6f});
        return arm.Finish();
    }();
    return mesh;
}

const SharedMesh& ArmFinger() {
    static const SharedMesh mesh = [] {
        Model finger;
        // Tilted by 39 degrees, half its length spans about 0.2 across and 0.24 down, so the upper
        // end falls on the origin and the lower one on the joint.
        finger.At({0.17f, -0.21f, 0}, {0, 0, 39}).Box({0.12f, 0.62f, 0.17f}, 0.04f, {kRail, 0.6f});
        finger.At({0.34f, -0.43f, 0}, {90, 0, 0}).Drum(0.1f, 0.23f, 8, {kAccent, 0.6f});
        finger.At({0.26f, -0.69f, 0}, {0, 0, -17}).Box({0.11f, 0.58f, 0.15f}, 0.04f, {kSteel, 0.8f});
        return finger.Finish();
    }();
    return mesh;
}

}  // namespace marlowfen::models
