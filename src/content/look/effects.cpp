/*
 * Describes particle effects as plain data: each function returns a fresh `Effect` and keeps no
 * state. An effect that names a `rate` gives off particles steadily, one that names a `burst`
 * leaves the rate at 0, and Embers and Corona name neither, so they show nothing steady until a
 * rate is given to them. Fields that aren't named keep the defaults of `ParticleStyle`. C++ wants
 * named fields in the order of their declaration, so a new one can't be put just anywhere.
 */
#include "content/look/effects.h"

#include "content/look/palette.h"

namespace marlowfen::effects {

using namespace palette;

// Speed and acceleration both point upwards, so an ember gets faster as it ages. Before scatter it
// climbs 0.65 in the shortest life of 0.5 seconds and about 1.3 in the longest of 0.9.
Effect Embers() {
    return {.style = {.lifetime = {0.5f, 0.9f},
                      .area = {0.6f, 0.45f, 0.3f},
                      .velocity = {0, 1.1f, 0},
                      .scatter = {0.9f, 0.5f, 0.4f},
                      .acceleration = {0, 0.8f, 0},
                      .size = {0.04f, 0.08f},
                      .growth = 0.4f,
                      .startColor = kHeatYellow,
                      .endColor = kHeatRed,
                      .stretch = 0.5f,
                      .softness = 0.3f}};
}

// Born inside the ball, so that it shows only as tongues around the rim.
Effect Corona() {
    // Before scatter, a tongue climbs 0.7 * 0.55 + 0.8 * 0.3 = 0.63 in its longest life, which is
    // no more than about its own size. Longer lives or more speed would carry it clear of the
    // ball.
    return {.style = {.lifetime = {0.35f, 0.55f},
                      .area = {0.45f, 0.3f, 0.1f},
                      .velocity = {0, 0.7f, 0},
                      .scatter = {0.45f, 0.3f, 0},
                      .acceleration = {0, 1.6f, 0},
                      .size = {0.6f, 0.85f},
                      .growth = 0.15f,
                      .startColor = Rgb(0xFFB81F, 0.9f),
                      .endColor = Rgb(0xFF2400, 0.9f),
                      .stretch = 0.3f,
                      .softness = 0.5f,
                      .glow = 0.1f}};
}

Effect Steam() {
    // With 22 a second and a mean life of 0.9 seconds, about 20 puffs are there at a time. They
    // overlap, so the alpha of a single puff is kept well below 1.
    return {.rate = 22,
            .style = {.lifetime = {0.7f, 1.1f},
                      .area = {0.65f, 0.2f, 0.2f},
                      .velocity = {0, 2.1f, 0},
                      .scatter = {1.1f, 0.5f, 0.3f},
                      .drag = 0.8f,
                      .size = {0.4f, 0.6f},
                      .growth = 2,
                      .startColor = WithAlpha(kWhite, 0.6f),
                      .endColor = WithAlpha(kWhite, 0.25f),
                      .softness = 0.55f,
                      .attached = false}};
}

Effect Droplets() {
    // A start of 3 upwards against 12 downwards puts the peak at 0.25 seconds and the return to
    // the starting height at 0.5. Even the shortest life of 0.4 therefore shows the arc turning
    // over, before scatter is counted.
    return {.rate = 60,
            .style = {.lifetime = {0.4f, 0.7f},
                      .area = {0.6f, 0.3f, 0.1f},
                      .velocity = {0, 3, -1.2f},
                      .scatter = {4, 1.8f, 1},
                      .acceleration = {0, -12, 0},
                      .size = {0.07f, 0.13f},
                      .startColor = Lighter(kIce, 0.5f),
                      .endColor = kScale,
                      .stretch = 0.4f,
                      .attached = false}};
}

Effect Sparks() {
    // The peak comes at 3.2 / 9 = 0.36 seconds, between the shortest and the longest life, so
    // before scatter some sparks go out while they still rise and others on their way down.
    return {.rate = 70,
            .style = {.lifetime = {0.3f, 0.6f},
                      .area = {0.45f, 0.1f, 0.1f},
                      .velocity = {0, 3.2f, -1},
                      .scatter = {6.5f, 2.6f, 0.5f},
                      .acceleration = {0, -9, 0},
                      .size = {0.05f, 0.1f},
                      .growth = 0.4f,
                      .startColor = kGold,
                      .endColor = kHeatRed,
                      .stretch = 0.45f,
                      .attached = false}};
}

Effect Trail(float courseSpeed) {
    // The backward speed is a share of the course's, so the trail keeps pace when the course gets
    // faster: a course speed of 10 gives -8 along z. No colours are named here.
    return {.rate = 60,
            .style = {.lifetime = {0.26f, 0.4f},
                      .area = {0.3f, 0.03f, 0.1f},
                      .velocity = {0, 0, -courseSpeed * 0.8f},
                      .scatter = {-0.4f, 0, 1.2f},
                      .size = {0.4f, 0.62f},
                      .growth = 0.1f,
                      .stretch = 0.28f,
                      .softness = 0.6f,
                      .glow = 0.5f,
                      .attached = false}};
}

Effect Warmth() {
    // Both ends of each range are equal, so chance plays no part in size or lifetime, and a steady
    // rate keeps 60 * 0.6 = 36 particles going.
    return {.rate = 60,
            .style = {.lifetime = {0.6f, 0.6f},
                      .size = {1.5f, 1.5f},
                      .growth = 0.6f,
                      .softness = 1,
                      .glow = 1,
                      .attached = false}};
}

Effect Shockwave() {
    // A single particle with its ranges closed to one value, so one wave has the same size and
    // duration as the next.
    return {.style = {.burst = 1,
                      .lifetime = {0.35f, 0.35f},
                      .size = {1.4f, 1.4f},
                      .growth = 2.6f,
                      .startColor = kWhite,
                      .endColor = WithAlpha(kHeatOrange, 0.4f),
                      .softness = 0.6f,
                      .glow = 0.7f}};
}

Effect Stars() {
    // Area and scatter are the same on all three axes and no velocity is named, so the burst isn't
    // given a direction of its own.
    return {.style = {.burst = 22,
                      .lifetime = {0.45f, 0.8f},
                      .area = Vec3(0.5f),
                      .scatter = Vec3(6.5f),
                      .drag = 3.5f,
                      .size = {0.35f, 0.65f},
                      .growth = 0.4f,
                      .startColor = kWhite,
                      .endColor = kHeatYellow,
                      .shape = ParticleShape::Star}};
}

Effect Notes() {
    return {.style = {.burst = 9,
                      .lifetime = {0.4f, 0.6f},
                      .area = Vec3(0.3f),
                      .velocity = {0, 5, 0},
                      .scatter = {6.5f, 2.5f, 2},
                      .acceleration = {0, -7, 0},
                      .drag = 2,
                      .size = {0.3f, 0.4f},
                      .growth = 0.5f,
                      .startColor = Lighter(kCash, 0.45f),
                      .endColor = kCash,
                      .shape = ParticleShape::Flake}};
}

Effect Confetti() {
    // Canvas units explain the large numbers. Before scatter a piece peaks at 620 / 900 = 0.69
    // seconds at the latest, and drag brings that forward, so even the shortest life of 1.6
    // seconds leaves time to see it fall.
    return {.rate = 16,
            .style = {.lifetime = {1.6f, 2.4f},
                      .area = {330, 60, 0},
                      .velocity = {0, 620, 0},
                      .scatter = {620, 260, 0},
                      .acceleration = {0, -900, 0},
                      .drag = 1.4f,
                      .size = {50, 74},
                      .startColor = Lighter(kCash, 0.45f),
                      .endColor = kCash,
                      .shape = ParticleShape::Flake}};
}

Effect Flame(float size) {
    // Lengths, speeds and accelerations grow with `size` while times and rate stay, so a flame of
    // size 2 is the same flame drawn twice as large. In 0.3 seconds it climbs 0.89 times its size.
    // A new length or speed has to be multiplied too.
    return {.rate = 34,
            .style = {.lifetime = {0.3f, 0.48f},
                      .area = Vec3(0.3f, 0.05f, 0.1f) * size,
                      .velocity = {0, 2.2f * size, 0},
                      .scatter = {-0.2f * size, 0, 0},
                      .acceleration = {0, 5 * size, 0},
                      .size = Vec2(0.7f, 1) * size,
                      .growth = 0.12f,
                      .startColor = Rgb(0xFFC42E),
                      .endColor = Rgb(0xFF0A00),
                      .stretch = 0.3f,
                      .softness = 0.25f,
                      .glow = 0.12f}};
}

Effect Halo(float size) {
    // A new particle comes every 0.17 seconds and lives for at least 0.4, so two or three overlap
    // and the glow has no gaps.
    return {.rate = 6,
            .style = {.lifetime = {0.4f, 0.45f},
                      .size = Vec2(0.9f, 1) * size,
                      .startColor = WithAlpha(kHeatOrange, 0.3f),
                      .endColor = WithAlpha(kHeatRed, 0.3f),
                      .softness = 1,
                      .glow = 0.8f}};
}

Effect Mist(float width) {
    // Rate and area both grow with `width`, which keeps the mist equally dense: a width of 4 gives
    // 10 particles a second over an area of 2.2.
    return {.rate = 2.5f * width,
            .style = {.lifetime = {1, 1.5f},
                      .area = {width * 0.55f, 0.05f, 0.15f},
                      .velocity = {0, 0.15f, -0.25f},
                      .scatter = {0.2f, 0, 0},
                      .size = {0.4f, 0.6f},
                      .growth = 1.6f,
                      .startColor = WithAlpha(kWhite, 0.4f),
                      .endColor = WithAlpha(kIce, 0.2f),
                      .softness = 0.8f}};
}

Effect Jet() {
    // No lifetime is named, so the reach hangs on the style's default or on what the caller sets:
    // half a second would carry a particle 21 units.
    return {.rate = 80,
            .style = {.area = {0.08f, 0.08f, 0.5f},
                      .velocity = {0, 0, 42},
                      .scatter = {0.45f, 0.45f, 1},
                      .size = {0.4f, 0.62f},
                      .growth = 1.7f,
                      .startColor = kHeatYellow,
                      .endColor = kHeatRed,
                      .stretch = 0.06f,
                      .softness = 0.45f,
                      .glow = 0.3f}};
}

}  // namespace marlowfen::effects
