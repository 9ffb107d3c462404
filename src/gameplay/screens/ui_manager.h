#pragma once

#include "core/single_behaviour.h"
#include "engine/input/widget.h"
#include "engine/visuals/text.h"
#include "gameplay/screens/upgrade_button.h"

namespace marlowfen {

/// The three screens: the main menu, the bare screen of a run, and the win screen.
class UiManager : public SingleBehaviour<UiManager> {
public:
    Ref<UpgradeButton> evolveUpgradeButton;
    Ref<UpgradeButton> incomeUpgradeButton;
    /// Where flying coins end.
    Ref<Widget> cashBarParticleFinalPoint;
    Ref<Widget> cashBar;
    /// The run's earnings, on the win screen.
    Ref<Text> winScreenCashBar;
    Ref<Button> startGameButton;
    Ref<Button> finishGameButton;
    /// Inactive except while the win screen shows.
    Ref<SceneObject> winScreenCanvas;
    /// The main menu's panel: shown at anchored y 0, and slid off the screen during a run.
    Ref<Widget> buttonParent;

    /// Once, at start-up.
    void InitializeUpgradeButtons() const;

    /// Hides the start button at once, so that there is only ever one run.
    void ShowGameplayScreen() const;
    void ShowMainMenu() const;
    /// Shows the run's earnings until `finishGameButton` is clicked, and then the main menu.
    Task ManageWinScreen() const;
    /// Hides the win screen, if it shows, and brings the main menu back.
    void CloseWinScreen() const;

    Vec3 CoinBarWorldPosition() const { return cashBarParticleFinalPoint->GetTransform().Position(); }
    /// There is no value bar on any screen: always the origin.
    Vec3 ValueBarWorldPosition() const { return Vec3(0); }

private:
    void OnStart() override;
};

}  // namespace marlowfen
