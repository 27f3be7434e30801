#pragma once

#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// What the angel guardian has gathered: to take as it is, or doubled for an advertisement.
class AngelGuardianPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, getButton)
    TARVELON_FIELD(Button, get2xButton)
    TARVELON_FIELD(Button, get2xNoAdsButton)
    TARVELON_FIELD(Label, valueText)
    TARVELON_TEXT(collectSound, "guardian_click")

protected:
    void Awake() override;
    void OnEnable() override;
    void Decline() override;
    void Accept(bool watched) override;

private:
    void Gather(bool doubled);
};

}  // namespace tarvelon
