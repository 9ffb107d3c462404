/*
 * Turns the ball's heat into colours, sizes and opacities for its flames and trail, the glow and
 * streak on the belt, and the wall's shader, from one warmth value worked out afresh in each late
 * frame.
 */
#include "content/decor/ball_warmth.h"

#include "content/look/effects.h"
#include "content/look/palette.h"
#include "engine/scene/scene.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {

void BallWarmth::OnLateFrame() {
    using namespace palette;
    const auto& ball = Object().Get<BallHandler>();
    // The eye tells the first degrees apart far better than the last.
    const float warmth = glm::sqrt(ball.HeatProgress());
    const Vec3 position = GetTransform().Position();
    // 1 when the object is level with the belt, falling to 0 a unit above or below it; at y 0.25
    // it is 0.75.
    const float onBelt = std::max(1 - glm::abs(position.y), 0.0f);

    const Color dust = WithAlpha(Lighter(kSteel, 0.4f), 0.2f);
    const float fire = 0.3f + 0.5f * warmth;
    ParticleStyle& trail = ball.trailParticle->style;
    trail.startColor = warmth > 0 ? WithAlpha(glm::mix(Rgb(0xFF7A0A), kHeatYellow, warmth * 0.6f), fire) : dust;
    trail.endColor = warmth > 0 ? WithAlpha(Rgb(0xFF2400), fire) : dust;
    if (!ball.canShoot) trail.startColor.a = trail.endColor.a = 0;

    ball.heatParticle->style.size = effects::Corona().style.size * warmth;

    glow->material->color = WithAlpha(Rgb(0xFF5A14), 0.85f * warmth * onBelt);
    streak->style.startColor = WithAlpha(Rgb(0xFF4A0A), 0.13f * warmth);
    streak->style.endColor = WithAlpha(Rgb(0xC01400), 0.1f * warmth);
    streak->style.velocity.z = -StatsManager::instance->LevelMovementSpeed();
    streak->Toggle(ball.canShoot && onBelt > 0);

    const Vec3 center = ball.ballMeshRenderer->GetTransform().Position();
    // The strength peaks at warmth 0.5, which the square root gives from a heat progress of just
    // 0.25.
    GetScene().shaderGlobals["_Warmth"] = Vec4(center, std::min(warmth * 2, 1.0f));
}

}  // namespace marlowfen
