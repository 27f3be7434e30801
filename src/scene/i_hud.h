#pragma once

#include <string>

#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

struct RewardInfo;

/// What the scene asks of the screen that lies over it.
class IHud {
public:
    /// Slides in or out. Either way it takes no input until it has come to rest on show.
    virtual void AnimateAppearance(bool isShowing) = 0;
    /// The same at once.
    virtual void SetHidden(bool isHidden) = 0;
    virtual bool IsHiddenOrInTransition() const = 0;

    /// Has the list of upgrades rebuilt before it is next shown.
    virtual void MarkUpgradesStale() = 0;
    /// Shows a reward that has been given.
    virtual void ShowReward(const RewardInfo& reward, const std::string& placement, const std::string& sourceId) = 0;

protected:
    ~IHud() = default;
};

/// Null until the screen has been opened.
inline IHud* FindHud(const UIService& uiService) {
    return dynamic_cast<IHud*>(uiService.Screens().GetTopOpened());
}

}  // namespace tarvelon
