#pragma once

#include "engine/time/task.h"
#include "engine/visuals/text.h"

namespace marlowfen {

class DestructibleTerrain;

/// The final wall. Its trigger ends the ball's way along the course; the ball is then set on top of the wall and melts
/// down it until its heat is spent. Heights are world y, so the lowest is the record.
class LevelFinish : public Component {
public:
    enum class HeightState {
        Normal,
        Best,  ///< the ball is setting a record, and only the record's marker shows
    };

    /// Milliseconds for each point of heat.
    int dmgInterval = 0;
    /// How fast the ball sinks, in units a second.
    float wallMovementSpeed = 0;
    /// Where the ball lands.
    Ref<Transform> ballStartingPoint;
    Ref<DestructibleTerrain> terrainToDestroy;
    Ref<Transform> currentHeightPoint;
    Ref<Transform> bestHeightPoint;
    Ref<Text> normalHeightText;
    Ref<Text> bestHeightText;

    /// The whole finish, from the brink to the pause before the win screen.
    Task ManageLevelFinish();
    /// The ball is sinking.
    bool FinishInProgress() const { return _finishInProgress; }

    /// Shows a height, as the new record if it is one.
    void SetHeight(float heightValue);
    /// Stores and shows a record.
    void UpdateBestHeight(float heightValue) const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(SceneObject& other) override;
    Task CarryBallOntoWall() const;
    Task DrainHeat() const;
    void SetInitialHeight() const;
    void SetHeightState(HeightState state);

    bool _finishInProgress = false;
    HeightState _stateOfHeight = HeightState::Normal;
};

}  // namespace marlowfen
