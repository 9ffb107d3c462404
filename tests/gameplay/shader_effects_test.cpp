/*
 * Plays a level to its end and checks what the effects camera leaves in the shader globals: x and
 * z from the ball, the height and size measured near the start.
 */
#include "engine/visuals/camera.h"
#include "gameplay/set_interactive_shader_effects.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

using ShaderEffectsTest = GameFixture;

TEST_F(ShaderEffectsTest, ShadersAreToldOfTheCameraThatFollowsTheBallFromAbove) {
    Run({.length = 0}, 20);
    auto& camera = The<SetInteractiveShaderEffects>().Object().Get<Camera>();
    const float height = PlaceOf(camera).y;
    const float size = camera.orthographicSize;
    ASSERT_GT(size, 0);
    ASSERT_TRUE(camera.target);

    // Doubling the size after it was read shows whether the shaders keep the first one.
    camera.orthographicSize *= 2;
    RunToDrain();
    Drag(2);
    Until(HeadlessGame::OnWinScreen);

    const ShaderValues& globals = game->scene.shaderGlobals;
    const Vec3 ball = PlaceOf(Ball());
    EXPECT_EQ(globals.at("_Position"), ShaderValue(Vec4(ball.x, height, ball.z, 0)));
    EXPECT_EQ(globals.at("_GlobalEffectRT"), ShaderValue(camera.target));
    EXPECT_EQ(globals.at("_OrthographicCamSize"), ShaderValue(size));
}

}  // namespace
}  // namespace marlowfen
