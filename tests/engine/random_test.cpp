/*
 * Checks the bounds of the random draws, and that a scene's rule draws depend on its seed alone.
 */
#include "engine/random.h"

#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

TEST(RandomTest, FillsItsRangeAndStaysInside) {
    Random random(1);
    Vec2 seen{0};
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-2, 3);
        seen = {std::min(seen.x, value), std::max(seen.y, value)};
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1);
        ASSERT_LE(glm::length(random.InsideUnitSphere()), 1);
    }
    // Passes for a minimum from -2 to -1.98: 2000 draws over a width of 5 lie about 0.0025 apart.
    EXPECT_NEAR(seen.x, -1.99f, 0.01f);
    EXPECT_NEAR(seen.y, 2.99f, 0.01f);
}

TEST(RandomTest, TheRulesDrawByTheSeedAloneWhateverTheLooksDraw) {
    Scene plain({.seed = 7});
    Scene fancy({.seed = 7});
    Scene other({.seed = 8});
    // An extra draw for decoration must not shift the rules' sequence.
    fancy.DecorRandom().InsideUnitSphere();

    const float drawn = plain.GetRandom().Range(0, 1);
    EXPECT_EQ(fancy.GetRandom().Range(0, 1), drawn);
    EXPECT_NE(other.GetRandom().Range(0, 1), drawn);
}

}  // namespace
}  // namespace marlowfen
