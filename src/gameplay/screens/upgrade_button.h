#pragma once

#include "engine/input/widget.h"
#include "engine/visuals/image.h"
#include "engine/visuals/text.h"

namespace marlowfen {

/// Sells the next level of one upgrade, and refuses clicks while the cash does not cover it.
/// It sits on the same object as `myButton`.
class UpgradeButton : public Component, public PointerHandler {
public:
    enum class UpgradeType { Heat, Income };

    /// Any other value makes showing and buying throw `std::out_of_range`.
    UpgradeType upgradeType = UpgradeType::Heat;
    Ref<Button> myButton;
    Ref<Image> cashIcon;
    Sprite colorCashIcon;
    Sprite grayCashIcon;
    /// Shown while levels remain.
    Ref<SceneObject> normalState;
    /// Hidden until every level is bought.
    Ref<SceneObject> maxState;
    Ref<Text> upgradeLevel;
    Ref<Text> nextUpgradePriceText;

    /// Once: from then on it follows the cash and takes clicks.
    void InitializeButton();
    /// Shows the stored level and cash afresh.
    void ForceRefresh();

    void OnPointerPress() override;
    void OnPointerRelease() override;

private:
    void UpdateButtonValues();
    void CheckIfCanBeBought() const;
    void BuyUpgrade();
    void SetScaleIfOnSale(float scale);

    float _nextUpgradePrice = 0;
    bool _maxLevel = false;
};

}  // namespace marlowfen
