#pragma once

#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The present: prayers to take as they are, or doubled for an advertisement.
class PresentPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, getButton)
    TARVELON_FIELD(Button, get2xButton)
    TARVELON_FIELD(Button, get2xNoAdsButton)
    TARVELON_FIELD(Label, value)

protected:
    void Awake() override;
    void OnEnable() override;
    void Decline() override;
    void Accept(bool watched) override;
};

}  // namespace tarvelon
