/*
 * Supplies the buttons, the amount and the two answers of a gold offer, while the base class runs
 * the advertisement and closes the popup.
 */
#pragma once

#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Gold for an advertisement.
class WatchADForGoldPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, refuseButton)
    TARVELON_FIELD(Button, watchAdButton)
    TARVELON_FIELD(Button, getNoAdsButton)
    TARVELON_FIELD(Label, value)

protected:
    void Awake() override;
    void OnEnable() override;
    void Decline() override;
    void Accept(bool watched) override;
};

}  // namespace tarvelon
