#pragma once

#include <string>

#include "core/single_behaviour.h"
#include "engine/event.h"
#include "engine/visuals/text.h"

namespace marlowfen {

/// An amount as the player sees it: "$12.5".
std::string CashText(float amount);

/// The player's cash: persisted, and kept to one decimal.
class CurrencyManager : public SingleBehaviour<CurrencyManager> {
public:
    Ref<Text> cashText;
    /// For debugging: every start replaces the stored cash with `howMuch`.
    bool giveCashAtStart = false;
    float howMuch = 0;

    /// Raised after every write. A gift or a purchase writes twice: the plain total, then the rounded one.
    static inline Event<> OnCashChange;

    static float Cash();

    /// Adds `value` times the Income multiplier, to the cash and to the run's earnings.
    void GiveCash(float value) const;
    /// Does not test whether the cash suffices.
    void SpendCash(float value) const { ChangeCash(-value); }

private:
    static void SetCash(float cash);

    void OnStart() override;
    void ChangeCash(float change) const;
    void ShowCash() const { cashText->text = CashText(Cash()); }
};

}  // namespace marlowfen
