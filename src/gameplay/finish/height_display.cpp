/*
 * Tracks how far down the wall the ball has come. A height below the stored record becomes the new
 * record and moves the record's marker; another height moves the ordinary marker. The state
 * decides whether the ordinary marker is visible.
 */
#include "core/number_text.h"
#include "engine/time/tweens.h"
#include "gameplay/finish/level_finish.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

constexpr float kFeetPerMetre = 3.28084f;
constexpr float kMetresPerUnit = 0.2f;
constexpr float kMarkerSeconds = 0.1f;

void ShowHeight(Transform& marker, Text& label, float height) {
    // A height of 10 units is 2 metres, or about 6.56 feet.
    label.text = TwoDecimalsText(height * kFeetPerMetre * kMetresPerUnit) + "ft";
    tween::MoveY(marker, height, kMarkerSeconds);
}

}  // namespace

void LevelFinish::SetHeight(float heightValue) {
    // The comparison is strict, so matching the record leaves the state at Normal.
    if (heightValue < StatsManager::instance->BestHeight()) {
        SetHeightState(HeightState::Best);
        UpdateBestHeight(heightValue);
    } else {
        SetHeightState(HeightState::Normal);
        ShowHeight(*currentHeightPoint, *normalHeightText, heightValue);
    }
}

void LevelFinish::UpdateBestHeight(float heightValue) const {
    StatsManager::instance->SetBestHeight(heightValue);
    ShowHeight(*bestHeightPoint, *bestHeightText, heightValue);
}

void LevelFinish::SetInitialHeight() const {
    ShowHeight(*bestHeightPoint, *bestHeightText, StatsManager::instance->BestHeight());
}

void LevelFinish::SetHeightState(HeightState state) {
    // `SetHeight` runs every frame of the descent, so the marker is switched only when the state
    // changes.
    if (state == _stateOfHeight) return;
    _stateOfHeight = state;
    currentHeightPoint->Object().SetActive(state == HeightState::Normal);
}

}  // namespace marlowfen
