#pragma once

#include <gtest/gtest.h>

#include "content/data/read_game_data.h"
#include "platform/window.h"
#include "render/renderer.h"
#include "support/endurance.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

namespace marlowfen {

/// What it takes to play the real levels, and to draw a frame of them now and then.
class Endurance : public testing::Test {
protected:
    /// Small, because every pixel is drawn in software.
    static constexpr glm::ivec2 kWindowSize{90, 160};

    void Draw(const Scene& scene) {
        renderer.Draw(scene);
        glFinish();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }

    GameData data = ReadGameData(MARLOWFEN_ASSETS);
    TempFolder folder;
    Window window{kWindowSize};
    Renderer renderer{MARLOWFEN_BUILT_ASSETS, kMaterialShaders};
};

}  // namespace marlowfen
