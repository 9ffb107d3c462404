/*
 * Switches between the menu, the run and the win screen. The start button launches
 * `GameplayManager::StartLevel`, which calls back here to slide the menu away and later to await
 * the win screen.
 */
#include "gameplay/screens/ui_manager.h"

#include "core/number_text.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/gameplay_manager.h"

namespace marlowfen {
namespace {

constexpr float kPanelShownY = 0;
constexpr float kPanelHiddenY = -1400;
constexpr float kPanelSlideSeconds = 0.2f;

}  // namespace

void UiManager::InitializeUpgradeButtons() const {
    evolveUpgradeButton->InitializeButton();
    incomeUpgradeButton->InitializeButton();
}

void UiManager::ShowGameplayScreen() const {
    startGameButton->Object().SetActive(false);
    tween::AnchoredY(*buttonParent, kPanelHiddenY, kPanelSlideSeconds);
}

void UiManager::ShowMainMenu() const {
    startGameButton->Object().SetActive(true);
    tween::AnchoredY(*buttonParent, kPanelShownY, kPanelSlideSeconds);
}

Task UiManager::ManageWinScreen() const {
    // Filled in before the canvas is activated, so the last run's sum does not flash up.
    winScreenCashBar->text = GeneralText(BallHandler::instance->currentMoneyInGameplay);
    winScreenCanvas->SetActive(true);
    co_await finishGameButton->NextClick();
    CloseWinScreen();
}

// `GameplayManager::AbandonRun` also calls this, perhaps before any win screen has shown, to get
// the start button back.
void UiManager::CloseWinScreen() const {
    winScreenCanvas->SetActive(false);
    ShowMainMenu();
}

void UiManager::OnStart() {
    // Nothing awaits the run, so `StartLevel` catches and reports its own errors.
    startGameButton->onClick.Subscribe(*this, [] { GameplayManager::instance->StartLevel().Forget(); });
}

}  // namespace marlowfen
