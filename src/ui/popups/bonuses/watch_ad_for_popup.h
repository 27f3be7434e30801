/*
 * Holds one mode that decides how the popup looks and what it grants, while the base class runs
 * the advertisement and closes the popup.
 */
#pragma once

#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// One of four things for an advertisement. Whoever opens it says which, with one of the `Init` methods.
class WatchADForPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, refuseButton)
    TARVELON_FIELD(Button, watchAdButton)
    TARVELON_FIELD(Button, getNoAdsButton)
    TARVELON_LIST(QQuickItem, viewsByType)
    TARVELON_FIELD(Label, title)
    TARVELON_FIELD(Label, value)
    TARVELON_FIELD(Label, boosterName)
    TARVELON_FIELD(Label, boosterDescription)
    TARVELON_FIELD(Sprite, boosterIcon)

public:
    void InitDoubleTap() { SetMode(ADMode::DoubleTap); }
    void InitDoublePrayers() { SetMode(ADMode::DoublePassive); }
    void InitBonusIncome();
    void InitBooster(const std::string& boosterId);

protected:
    void Awake() override;
    void Decline() override;
    void Accept(bool watched) override;

private:
    // The values index the title keys and the views, so a new one needs an entry at the same
    // position in both.
    enum class ADMode { DoubleTap, DoublePassive, Income, Booster };

    void SetMode(ADMode mode);

    ADMode _mode = ADMode::DoubleTap;
    // Set by InitBooster and read only in booster mode.
    std::string _boosterId;
};

}  // namespace tarvelon
