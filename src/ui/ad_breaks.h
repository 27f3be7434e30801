#pragma once

#include "ads/i_ad_breaks.h"

namespace tarvelon {

class UIService;

/// Tells the advertisement service how the screens stand, and which closing popups may be followed by an interstitial.
class AdBreaks final : public IAdBreaks {
public:
    explicit AdBreaks(UIService& uiService);

    bool IsMainScreenOpen() const override;
    bool IsMainScreenHiddenOrInTransition() const override;

private:
    UIService& _uiService;
    Subscription _closes;
};

}  // namespace tarvelon
