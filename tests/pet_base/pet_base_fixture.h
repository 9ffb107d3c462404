#pragma once

#include "pet_base/pet_base_ball_spawner.h"
#include "pet_base/pet_base_gun.h"
#include "support/game_fixture.h"

namespace marlowfen {

class PetBaseFixture : public GameFixture {
protected:
    static constexpr std::size_t kLeftPen = 0;
    static constexpr std::size_t kMiddlePen = 1;
    static constexpr std::size_t kRightPen = 2;

    /// A segment with a pet base at `z`, whose transfer takes one frame a tick and is over 14 units later.
    /// The gun starts on the middle pen; the outer ones breed pets of heat 1 and 3.
    static SegmentData Base(int heat, int needed = 50, int petHeat = 2, float z = 4) {
        return {.length = z + 26, .petBase = {{z, heat, 1000, {{needed, 1}, {needed, petHeat}, {needed, 3}}}}};
    }

    static bool BallIsHidden() { return PlaceOf(Ball()).y < 0; }
    void RunToShooting() { Until(BallIsHidden); }
    /// Returns the ticks from here on, counting the one in this frame.
    int RunToHandOver() { return Until(std::not_fn(BallIsHidden)); }
    void RunThroughBase() {
        RunToShooting();
        RunToHandOver();
    }

    PetBaseHandler& Handler() const { return The<PetBaseHandler>(); }
    PetBaseGun& Gun() const { return *Handler().myGun; }
    PetBaseBallSpawner& Pen(std::size_t index) const { return The<PetBaseBallSpawner>(index); }

    static std::vector<int> PetHeats() {
        std::vector<int> heats;
        for (const Ref<PetBall>& pet : Ball().PetBalls()) heats.push_back(pet->Heat());
        return heats;
    }

    void ExpectBallBackOnTheCourse() {
        Seconds(0.3f);
        EXPECT_EQ(PlaceOf(Ball()).y, 0);
        EXPECT_EQ(ScaleOf(Ball()), Vec3(1));
        EXPECT_EQ(Speed(), kSpeed);
        EXPECT_TRUE(SeenThrough(Ball().gameplayCamera));
        EXPECT_EQ(ScaleOf(Gun()), Vec3(0));
        EXPECT_FALSE(Gun().fireParticle->IsPlaying());
    }
};

}  // namespace marlowfen
