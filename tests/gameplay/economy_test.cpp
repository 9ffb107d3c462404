/*
 * Checks the cash, the two upgrade cards and the stored upgrade levels and best row against a
 * running game. A test puts values in the save with Store, and Open then builds the game that
 * reads them, so a Store after Open would come too late for that game. Purchases go through real
 * clicks on the cards, and results are read back from the cards' text, the save and the live
 * managers.
 */
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class EconomyTest : public GameFixture {
protected:
    static UpgradeButton& HeatCard() { return *Ui().evolveUpgradeButton; }
    static UpgradeButton& IncomeCard() { return *Ui().incomeUpgradeButton; }
    void Buy(const UpgradeButton& card) { game->Click(*card.myButton); }

    // Packs a card's visible state into one string, such as "Level1 $10 coloured open". If the max
    // and normal states were both showing, the string would start with "maxLevel", so one
    // comparison also proves that just one of them is active.
    static std::string Offer(const UpgradeButton& card) {
        std::string offer = card.maxState->ActiveInHierarchy() ? "max" : "";
        if (card.normalState->ActiveInHierarchy()) {
            offer += card.upgradeLevel->text + " " + card.nextUpgradePriceText->text;
            offer += card.cashIcon->sprite == card.colorCashIcon ? " coloured" : " grey";
        }
        return offer + (card.myButton->interactable ? " open" : " shut");
    }
};

TEST_F(EconomyTest, CashIsWrittenPlainAndThenInTenthsWithHalvesToEven) {
    Store("currentCash", 0.25f);
    Store("currentIncomeLevel", 1);
    Open();
    const CurrencyManager& currency = *CurrencyManager::instance;
    std::vector<float> written;
    // Reads the save inside the event, so the list shows what was stored at each notice. Income
    // level 1 multiplies by 1.5: 0.25 + 1.5 gives 1.75, then 17.5 tenths go to the even 18, hence
    // 1.8. Later 2.25 is 22.5 tenths and goes down to 22, hence 2.2.
    CurrencyManager::OnCashChange.Subscribe(game->scene, [&] { written.push_back(Stored<float>("currentCash")); });

    currency.GiveCash(1);
    EXPECT_EQ(written, (std::vector{1.75f, 1.8f}));
    EXPECT_EQ(currency.cashText->text, "$1.8");
    EXPECT_EQ(Ball().currentMoneyInGameplay, 1.5f);

    currency.SpendCash(1.8f);
    currency.GiveCash(1.5f);
    EXPECT_EQ(written, (std::vector<float>{1.75f, 1.8f, 0, 0, 2.25f, 2.2f}));
    EXPECT_EQ(Ball().currentMoneyInGameplay, 3.8f);
}

TEST_F(EconomyTest, TheDebugGrantReplacesTheStoredCash) {
    Store("currentCash", 3.0f);
    AddLevel();
    Scene scene(host);
    BuildGame(scene, data);
    // The grant has to be switched on after the game is built and before its first frame, which is
    // why this test builds its own scene instead of calling Open. The result is 12.5, not 3 +
    // 12.5.
    CurrencyManager::instance->giveCashAtStart = true;
    CurrencyManager::instance->howMuch = 12.5f;
    scene.Step(kFrame);
    EXPECT_EQ(CurrencyManager::instance->cashText->text, "$12.5");
    EXPECT_EQ(Offer(HeatCard()), "Level1 $10 coloured open");
    EXPECT_EQ(scene.ErrorCount(), 0);
}

TEST_F(EconomyTest, UpgradesAreSoldLevelByLevelWhileTheCashCoversThem) {
    Store("currentCash", 30.0f);
    Open();
    EXPECT_EQ(Offer(HeatCard()), "Level1 $10 coloured open");
    Buy(HeatCard());
    EXPECT_EQ(Offer(HeatCard()), "Level2 $20 coloured open") << "the price equals the cash";
    EXPECT_EQ(CurrencyManager::instance->cashText->text, "$20");
    Buy(HeatCard());
    EXPECT_EQ(Offer(HeatCard()), "max shut");
    EXPECT_EQ(Heat(), 2 * kHeatPerLevel);
    EXPECT_EQ(Stored<int>("currentHeatLevel"), 2);

    EXPECT_EQ(Offer(IncomeCard()), "Level1 $10 grey shut");
    Buy(IncomeCard());
    EXPECT_EQ(Cash(), 0);

    // At income level 0 the multiplier is 1, so 39 arrives whole. The first income level takes 10
    // and leaves 29, one short of the next price of 30, while the heat card stays shut however
    // much cash there is.
    CurrencyManager::instance->GiveCash(39);
    EXPECT_EQ(Offer(HeatCard()), "max shut");
    Buy(IncomeCard());
    EXPECT_EQ(Offer(IncomeCard()), "Level2 $30 grey shut");
    EXPECT_EQ(Stored<int>("currentIncomeLevel"), 1);
    EXPECT_EQ(Cash(), 29);
    EXPECT_TRUE(Ball().incomeUpgradeParticle->IsPlaying());
}

TEST_F(EconomyTest, OnlyACardOnSaleGivesUnderTheFinger) {
    for (const auto& [cash, pressedScale] : {std::pair{9.9f, 1.0f}, {10, 0.9f}}) {
        Store("currentCash", cash);
        Open();
        game->scene.GetFingers().Press(7, game->PixelOf(*HeatCard().myButton));
        game->Step();
        EXPECT_EQ(HeatCard().GetTransform().LocalScale(), Vec3(pressedScale));
        game->scene.GetFingers().Release(7, game->PixelOf(*HeatCard().myButton));
        game->Step();
        EXPECT_EQ(HeatCard().GetTransform().LocalScale(), Vec3(1));
    }
}

TEST_F(EconomyTest, AStoredUpgradeLevelOutOfRangeCountsAsTheNearest) {
    for (const auto& [stored, heat, multiplier, offer] :
         {std::tuple{-3, 0, 1.0f, "Level1 $10 grey shut"}, {1'000'000, 2 * kHeatPerLevel, 2, "max shut"}}) {
        // Level -3 acts as 0 and 1,000,000 as 2, the last level, so neither heat nor income is
        // ever computed from the raw stored number.
        Store("currentHeatLevel", stored);
        Store("currentIncomeLevel", stored);
        Open();
        EXPECT_EQ(Heat(), heat);
        EXPECT_EQ(StatsManager::instance->GiveCurrentIncomeMultiply(), multiplier);
        EXPECT_EQ(Offer(HeatCard()), offer);
        EXPECT_EQ(Offer(IncomeCard()), offer);
    }
}

TEST_F(EconomyTest, TheBestRowOnlyGrows) {
    Open();
    for (const auto& [row, best] : {std::pair{5, 5}, {4, 5}, {6, 6}}) {
        StatsManager::instance->TryToSetRowRecord(row);
        EXPECT_EQ(Stored<int>("currentBestRow"), best);
    }
}

}  // namespace
}  // namespace marlowfen
