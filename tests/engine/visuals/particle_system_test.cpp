/*
 * Counts and places the particles of systems that are played, stopped or moved while simulated
 * time passes.
 */
#include "engine/visuals/particle_system.h"

#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

using ParticleSystemTest = SceneFixture;

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndLeaveParticlesToLiveOut) {
    auto& flash = Make<ParticleSystem>();
    flash.style.burst = 5;
    auto& steam = flash.Object().AddChild("Steam").Add<ParticleSystem>();
    steam.emissionRate = 21;
    flash.Play();
    Seconds(0.5f);
    flash.Stop();
    Seconds(0.25f);
    EXPECT_EQ(flash.Particles().size(), 5);
    // 21 a second for 0.5 s makes 10.5, so 10 whole particles, and a further 0.25 s after Stop
    // adds none.
    EXPECT_EQ(steam.Particles().size(), 10);
    Seconds(1);
    EXPECT_TRUE(flash.Particles().empty() && steam.Particles().empty());
}

TEST_F(ParticleSystemTest, ALongFrameGivesOffOnlyWhatWouldStillBeAlive) {
    auto& steam = Make<ParticleSystem>();
    steam.emissionRate = 20;
    steam.Play();
    scene.Step(3600);
    // An hour gives off 72000, but only those of the last second are still alive.
    EXPECT_EQ(steam.Particles().size(), 20);
}

TEST_F(ParticleSystemTest, LooseParticlesStayBehindTheirEmitter) {
    auto& trail = Make<ParticleSystem>({1, 2, 3});
    trail.style = {.burst = 1, .velocity = kUp, .attached = false};
    trail.Play();
    Frames();
    trail.GetTransform().SetPosition(Vec3(0));
    Seconds(0.5f);
    // Born at (1, 2, 3) and risen by 0.5, with no trace of the emitter's move.
    EXPECT_TRUE(IsNear(trail.Particles().at(0).position, {1, 2.5f, 3}));
}

}  // namespace
}  // namespace marlowfen
