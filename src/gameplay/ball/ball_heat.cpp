/*
 * Keeps the ball's heat and shows it as a tier material, a glow, sparks and a label.
 * `GiveBallTemperatureInGameplay` changes the number, compares the tiers before and after, and
 * starts a change of look only if they differ. `CurrentBallSetting` both finds the tier and, on
 * request, refreshes sparks and glow. The timed effects are tasks that the caller does not wait
 * for, so they read the heat afresh when they resume.
 */
#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

constexpr int kGateBlockMilliseconds = 1000;

constexpr float kFullGlowHeat = 500;
constexpr float kFullGlowParticleRate = 70;
constexpr float kGlowLevels = 255;
constexpr float kGlowAlpha = 12 / kGlowLevels;

constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.5f;
constexpr int kHopPeakMilliseconds = 250;

constexpr Color kLabelColor{1, 1, 1, 1};
constexpr Color kLossColor{1, 0, 0, 1};
constexpr Color kGainColor{0, 1, 0, 1};
constexpr float kFlashScale = 1.2f;
constexpr float kFlashSeconds = 0.15f;
constexpr float kLossFlashSeconds = 0.1f;

}  // namespace

int BallHandler::BallDamage() const {
    // Whole-number division: a heat of 57 gives 5, and a heat of 9 gives 0, which is raised to 1.
    return std::max(1, _currentBallHeat / kHeatPerDamage);
}

void BallHandler::GiveBallTemperatureInGameplay(int value, bool fromGate, bool inMainMenu) {
    if (fromGate) BlockGateBonus().Forget();
    // Tiers are compared by address below, so `ballsSettings` must not be changed in between.
    const BallSettings& oldTier = CurrentBallSetting(false);
    const int oldHeat = _currentBallHeat;
    const int sum = inMainMenu ? StatsManager::instance->GiveCurrentTemperature() : SaturatingAdd(oldHeat, value);
    // A heat of 30 with a value of -50 sums to -20 and is stored as 0.
    _currentBallHeat = SaturatingTruncate(std::max(0.0f, static_cast<float>(sum)));
    const BallSettings& newTier = CurrentBallSetting(true);
    UpdateBallHeatText(true, static_cast<float>(oldHeat)).Forget();
    if (&newTier != &oldTier) UpgradeBallMaterial().Forget();
}

Task BallHandler::UpgradeBallMaterial() {
    if (!_enableFinishMovement) {
        tween::LocalJump(ballModelParent->GetTransform(), Vec3(0), kHopHeight, kHopSeconds);
        // Half of the hop's 0.5 s, so the look changes at the top. The tier is looked up after the
        // wait, so a heat that changed meanwhile still gets the right material.
        co_await Delay(kHopPeakMilliseconds);
        PlayBallMaterialChangeParticle();
    }
    WearTierMaterial();
}

// A cold ball only stops its sparks, and in the top tier sparks and glow stay as they were.
const BallSettings& BallHandler::CurrentBallSetting(bool refreshParticle) {
    if (_currentBallHeat == 0) {
        ballHeatParticle->emissionRate = 0;
        return ballsSettings.at(0);
    }
    // Finds the first tier that starts above the heat; the one before it is the present tier. With
    // bases 0, 50 and 150, a heat of 50 finds index 2 and returns index 1. This needs ascending
    // bases, and a first base of 0 keeps the index from falling below 0.
    const auto next = std::ranges::upper_bound(ballsSettings, _currentBallHeat, {}, &BallSettings::baseTemperature);
    if (refreshParticle && next != ballsSettings.end()) {
        const float progress = HeatProgress();
        ballHeatParticle->emissionRate = heatParticle->emissionRate = kFullGlowParticleRate * progress;
        MakeBallMaterialMoreHot(progress);
    }
    return ballsSettings.at(next - ballsSettings.begin() - 1);
}

void BallHandler::WearTierMaterial() {
    // The copy goes on before the refresh, which would otherwise heat up a material that the ball does not own.
    ballMeshRenderer->material = std::make_shared<Material>(*CurrentBallSetting(false).baseMaterial);
    CurrentBallSetting(true);
    // The refresh skips the glow for a cold ball and in the top tier, so a fresh copy gets it here
    // in any case.
    MakeBallMaterialMoreHot(HeatProgress());
}

float BallHandler::HeatProgress() const {
    // A heat of 125 gives 0.25, and from 500 upwards it stays at 1.
    return std::clamp(static_cast<float>(_currentBallHeat) / kFullGlowHeat, 0.0f, 1.0f);
}

void BallHandler::MakeBallMaterialMoreHot(float progress) {
    BallMaterial().EnableKeyword("_EMISSION");
    // The red is cut down to a whole step of 255: a progress of 0.5 gives 127.5, hence 127 / 255.
    BallMaterial().SetColor("_EmissionColor", {std::trunc(progress * kGlowLevels) / kGlowLevels, 0, 0, kGlowAlpha});
}

Task BallHandler::UpdateBallHeatText(bool animateColor, float cachedGunValue) const {
    ballHeatText->text = std::to_string(_currentBallHeat);
    if (!animateColor) co_return;

    // Equal heat does not count as a fall, so it flashes green.
    const bool fell = cachedGunValue > static_cast<float>(_currentBallHeat);
    tween::Scale(ballHeatText->GetTransform(), kFlashScale, kFlashSeconds);
    const Tween flash = fell ? tween::Tint(*ballHeatText, kLossColor, kLossFlashSeconds)
                             : tween::Tint(*ballHeatText, kGainColor, kFlashSeconds);
    co_await flash;
    tween::Scale(ballHeatText->GetTransform(), 1, kFlashSeconds);
    tween::Tint(*ballHeatText, kLabelColor, kFlashSeconds);
}

// A pass through a heat gate shuts every gate for a moment, so a row of gates pays only once.
Task BallHandler::BlockGateBonus() {
    _canTakeGateBonus = false;
    co_await Delay(kGateBlockMilliseconds);
    _canTakeGateBonus = true;
}

}  // namespace marlowfen
