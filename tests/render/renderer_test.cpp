/*
 * Draws the real game into a window and reads the pixels back, to prove that the glow on the belt
 * follows the shader globals. The fixture starts a run and heats the ball. The test then draws the
 * same frozen moment three times, changing only `shaderGlobals` in between, so that any difference
 * in light comes from them.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include "content/data/read_game_data.h"
#include "engine/visuals/camera.h"
#include "platform/window.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

namespace marlowfen {
namespace {

constexpr glm::ivec2 kSize{270, 480};

/// The real game with a hot ball, a little way along an empty belt.
class WarmBelt : public testing::Test {
protected:
    WarmBelt() {
        game.Click(*HeadlessGame::Ui().startGameButton);
        HeadlessGame::Ball().GiveBallTemperatureInGameplay(1000, false, false);
        game.Step(120);
    }

    static GameData EmptyBelt() {
        GameData data = ReadGameData(MARLOWFEN_ASSETS);
        // One long segment replaces the shipped levels, while all other data stays as shipped.
        data.levels = {{.segments = {{.length = 200, .finalWall = true}}}};
        return data;
    }

    /// The sum of red, green and blue in the picture at each of these points of the world.
    std::vector<int> LightAt(const std::vector<Vec3>& points) {
        renderer.Draw(game.scene);
        const std::vector<std::uint8_t> pixels = window.ReadPixels();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        std::vector<int> lights;
        for (const Vec3 point : points) {
            // Dividing by w gives -1 to 1, which becomes 0 to 1 and then pixels: the middle of the
            // view lands on (135, 240). Since y is not flipped, the rows count from the bottom.
            const Vec4 clip = Camera::Main(game.scene).ViewProjection() * Vec4(point, 1);
            const glm::ivec2 at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kSize);
            // Each pixel has four bytes, and the fourth is not summed. Pixel (135, 240) starts at
            // 4 * (240 * 270 + 135) = 259740.
            const std::size_t first = std::size_t{4} * (at.y * kSize.x + at.x);
            lights.push_back(pixels.at(first) + pixels.at(first + 1) + pixels.at(first + 2));
        }
        return lights;
    }

    // Members are built from top to bottom and destroyed in reverse: `game` needs the path of
    // `folder`, and `renderer` lives wholly within the life of `window`.
    TempFolder folder;
    Window window{kSize};
    Renderer renderer{MARLOWFEN_BUILT_ASSETS, kMaterialShaders};
    HeadlessGame game{EmptyBelt(), {.dataFolder = folder.Path(), .screenSize = kSize}};
};

TEST_F(WarmBelt, GlowsWhereTheShaderGlobalsPutTheBall) {
    constexpr int kPlainToSee = 15;
    // The ball's own model and particles would hide the belt.
    HeadlessGame::Ball().ballModelParent->SetActive(false);
    HeadlessGame::Ball().trailParticle->Object().SetActive(false);
    const Vec3 underBall = HeadlessGame::Ball().GetTransform().Position();
    const Vec3 farAhead = underBall + kForward * 8.0f;
    ShaderValues& globals = game.scene.shaderGlobals;

    const std::vector<int> warm = LightAt({underBall, farAhead});
    // The game takes no step, so the ball stays put and only the place told to the shaders moves,
    // by 8 units.
    std::get<Vec4>(globals.at("_Position")) += Vec4(farAhead - underBall, 0);
    const std::vector<int> moved = LightAt({underBall, farAhead});
    globals.erase("_GlobalEffectRT");
    const std::vector<int> cold = LightAt({underBall, farAhead});

    EXPECT_GT(warm[0], cold[0] + kPlainToSee);
    // Exact equality is fair, as the same scene is drawn each time.
    EXPECT_EQ(warm[1], cold[1]);
    EXPECT_EQ(moved[0], cold[0]);
    EXPECT_GT(moved[1], cold[1] + kPlainToSee);
}

}  // namespace
}  // namespace marlowfen
