#include "ui/ad_breaks.h"

#include "engine/lookup.h"
#include "scene/i_hud.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr std::string_view ExcludeTypes[] = {"FinishGamePopup", "WelcomeBackPopup", "FinishEventPopup",
                                             "ReturnHomePopup", "FinishExtraWorldPopup"};
constexpr std::string_view WindowTypes[] = {"UpgradesPopup",      "GoalsPopup",    "ShopPopup",     "BuyGoldPopup",
                                            "CollectiblesPopup",  "CardsPopup",    "ChaptersPopup", "ChaptersAllPopup",
                                            "ExtraEpisodesPopup", "HolinessPopup", "ShieldsPopup",  "SettingsPopup",
                                            "LeaderboardPopup"};
constexpr std::string_view PopupTypes[] = {
    "WatchADForGoldPopup", "WatchADForBoosterPopup", "PresentPopup",       "WatchADForPopup",
    "MemesPackOfferPopup", "HollyWaterOfferPopup",   "AngelGuardianPopup", "NoAdsPassPopup",
    "BoosterInfoPopup",    "HeavenlyPrayerPopup",    "InfoPopup"};

AdBreak BreakAfter(std::string_view type) {
    if (Contains(WindowTypes, type)) {
        return AdBreak::Window;
    }
    if (Contains(PopupTypes, type)) {
        return AdBreak::Popup;
    }
    return Contains(ExcludeTypes, type) ? AdBreak::Excluded : AdBreak::None;
}

}  // namespace

AdBreaks::AdBreaks(UIService& uiService) : _uiService(uiService) {
    _closes = uiService.Popups().WindowClosed.Subscribe([this](const BaseWindow* popup) {
        const std::string type = TypeName(*popup);
        PopupClosed.Raise(type, BreakAfter(type));
    });
}

bool AdBreaks::IsMainScreenOpen() const {
    return FindHud(_uiService) != nullptr;
}

bool AdBreaks::IsMainScreenHiddenOrInTransition() const {
    const IHud* hud = FindHud(_uiService);
    return !hud || hud->IsHiddenOrInTransition();
}

}  // namespace tarvelon
