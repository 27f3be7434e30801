#pragma once

#include "engine/interface.h"

namespace tarvelon {

struct RewardInfo;
class UIService;

/// What the scene asks of the main screen and its popups, which lie in a layer above it.
class IHud : public Interface {
public:
    /// Slides in or out.
    virtual void AnimateAppearance(bool isShowing) = 0;
    /// Hides or shows at once.
    virtual void SetHidden(bool isHidden) = 0;

    /// The list of upgrades belongs to a level that is being left.
    virtual void MarkUpgradesStale() = 0;
    virtual bool IsUpgradesPopupOpen() const = 0;
    /// Opens the reward popup, with no placement and no source.
    virtual void ShowReward(const RewardInfo& reward) = 0;
};

/// The open screen that is a HUD, or null.
IHud* OpenHud(const UIService& uiService);

}  // namespace tarvelon
