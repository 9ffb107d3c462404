#pragma once

#include <memory>
#include <vector>

#include "core/single_behaviour.h"
#include "engine/time/task.h"
#include "engine/visuals/material.h"
#include "gameplay/course/scriptable_level.h"

namespace marlowfen {

class LevelFinish;

/// Owns the run, from the start button to the win screen, and the course that moves past the ball during it.
class GameplayManager : public SingleBehaviour<GameplayManager> {
public:
    /// Of the pattern on a belt, whose material is scrolled in repeats.
    static constexpr float kConveyorRepeatsPerUnit = 0.5f;

    /// In play order; at least one, each with exactly one final wall.
    std::vector<ScriptableLevel> levels;
    /// The course's root. It is all that moves: the ball never travels forward.
    Ref<Transform> levelTransform;
    /// The root or something under it, holding nothing but the laid-out segments.
    Ref<Transform> spawnedLevelParent;
    std::shared_ptr<Material> transportLineMaterial;

    /// Written by the final wall when it starts.
    Ref<LevelFinish> currentLevelFinish;

    /// Persisted. A stored index outside `levels` counts as 0.
    static int CurrentLevelToPlay();

    /// One run, ending in the main menu before the next level. If it fails, the error is reported and the main menu
    /// returns all the same.
    Task StartLevel();

    /// Brings the course's root to the origin and lays the current level's segments end to end.
    void SpawnCorrectLevel();

    /// Carries the course one unit away over a second, while the conveyor scrolls on.
    Task MovePlayerBack();
    /// Freezes or releases the course and the conveyor.
    void ToggleLevelMoving(bool pause) { _pauseLevelMoving = pause; }

private:
    static void SetCurrentLevelToPlay(int index);

    void OnFrame() override;
    Task PlayLevel();
    void AdvanceLevel() const;
    void ResetLevel();
    void AbandonRun();
    void SetConveyorOffset(float offset);

    float _tranLineMatOffset = 0;
    bool _moveLevel = false;
    bool _movingPlayerBack = false;
    bool _pauseLevelMoving = false;
};

}  // namespace marlowfen
