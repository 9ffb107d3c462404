/*
 * Fades a dark veil in over the camera's picture in a quarter of a second, and clears it at once
 * when the win screen is gone.
 */
#include "content/decor/win_screen_veil.h"

#include "content/look/palette.h"
#include "engine/scene/scene.h"
#include "engine/visuals/camera.h"
#include "gameplay/screens/ui_manager.h"

namespace marlowfen {

void WinScreenVeil::OnLateFrame() {
    constexpr float kStrength = 0.45f;
    constexpr float kFadeSeconds = 0.25f;
    Color& veil = Object().Get<Camera>().veil;
    // The veil's own alpha holds the progress, so clearing it also restarts the fade.
    const float deeper = std::min(veil.a + kStrength * GetScene().FrameTime() / kFadeSeconds, kStrength);
    veil = WithAlpha(palette::kInk, UiManager::instance->winScreenCanvas->ActiveInHierarchy() ? deeper : 0);
}

}  // namespace marlowfen
