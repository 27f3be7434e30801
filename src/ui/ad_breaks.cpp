/*
 * Sorts closing popups by how they may be followed by an advertisement, and answers questions
 * about the main screen. When the UI service reports a closed window, its type name is looked up
 * in three fixed lists, and the name and the verdict are passed on through `PopupClosed`. The
 * questions about the main screen look for the HUD at each call, so they hold no state that could
 * go stale.
 */
#include "ui/ad_breaks.h"

#include "scene/i_hud.h"
#include "ui/popups/bonuses/present_popup.h"
#include "ui/popups/bonuses/watch_ad_for_gold_popup.h"
#include "ui/popups/bonuses/watch_ad_for_popup.h"
#include "ui/popups/cards/cards_popup.h"
#include "ui/popups/chapters/chapters_all_popup.h"
#include "ui/popups/chapters/chapters_popup.h"
#include "ui/popups/collectables/collectibles_popup.h"
#include "ui/popups/dialogs/return_home_popup.h"
#include "ui/popups/episodes/extra_episodes_popup.h"
#include "ui/popups/events/finish_event_popup.h"
#include "ui/popups/events/leaderboard_popup.h"
#include "ui/popups/finish/finish_extra_world_popup.h"
#include "ui/popups/finish/finish_game_popup.h"
#include "ui/popups/goals/goals_popup.h"
#include "ui/popups/holiness/holiness_popup.h"
#include "ui/popups/offers/holly_water_offer_popup.h"
#include "ui/popups/offers/memes_pack_offer_popup.h"
#include "ui/popups/offers/no_ads_pass_popup.h"
#include "ui/popups/prayers/angel_guardian_popup.h"
#include "ui/popups/prayers/heavenly_prayer_popup.h"
#include "ui/popups/prayers/info_popup.h"
#include "ui/popups/settings/settings_popup.h"
#include "ui/popups/shields/shields_popup.h"
#include "ui/popups/shop/booster_info_popup.h"
#include "ui/popups/shop/buy_gold_popup.h"
#include "ui/popups/shop/shop_popup.h"
#include "ui/popups/upgrades/upgrades_popup.h"
#include "ui/popups/welcome_back/welcome_back_popup.h"
#include "ui/popups/wheel/watch_ad_for_booster_popup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

/// Only these very types count, not those derived from them.
template <class... Popups>
struct CloseList {
    // The names from Qt's meta-objects include the namespace, so it is put in front before
    // comparing: `ShopPopup` is matched as `tarvelon::ShopPopup`. The search ends at the first
    // match.
    static bool Has(const std::string& type) {
        return (("tarvelon::" + type == Popups::staticMetaObject.className()) || ...);
    }
};

using ExcludeTypes =
    CloseList<FinishGamePopup, WelcomeBackPopup, FinishEventPopup, ReturnHomePopup, FinishExtraWorldPopup>;
using WindowTypes =
    CloseList<UpgradesPopup, GoalsPopup, ShopPopup, BuyGoldPopup, CollectiblesPopup, CardsPopup, ChaptersPopup,
              ChaptersAllPopup, ExtraEpisodesPopup, HolinessPopup, ShieldsPopup, SettingsPopup, LeaderboardPopup>;
using PopupTypes = CloseList<WatchADForGoldPopup, WatchADForBoosterPopup, PresentPopup, WatchADForPopup,
                             MemesPackOfferPopup, HollyWaterOfferPopup, AngelGuardianPopup, NoAdsPassPopup,
                             BoosterInfoPopup, HeavenlyPrayerPopup, InfoPopup>;

// The three lists share no type, so the order of the tests does not affect the result. A popup in
// none of them gives `None`, which means that a new popup has to be added to a list before it
// counts as a break.
AdBreak BreakAfter(const std::string& type) {
    if (WindowTypes::Has(type)) {
        return AdBreak::Window;
    }
    if (PopupTypes::Has(type)) {
        return AdBreak::Popup;
    }
    return ExcludeTypes::Has(type) ? AdBreak::Excluded : AdBreak::None;
}

}  // namespace

AdBreaks::AdBreaks(UIService& uiService) : _uiService(uiService) {
    // The handler uses `this`, so the subscription is held in a member beside it. The event is
    // raised for unlisted popups too, with `None`, and leaves the decision to its receivers.
    _closes = uiService.Popups().WindowClosed.Subscribe([this](const BaseWindow* popup) {
        const std::string type = TypeName(*popup);
        PopupClosed.Raise(type, BreakAfter(type));
    });
}

bool AdBreaks::IsMainScreenOpen() const {
    return FindHud(_uiService) != nullptr;
}

// A missing HUD counts as hidden, so `true` does not imply that the main screen is open;
// `IsMainScreenOpen` tells the two cases apart. The null test must stay in front of the call.
bool AdBreaks::IsMainScreenHiddenOrInTransition() const {
    const IHud* hud = FindHud(_uiService);
    return !hud || hud->IsHiddenOrInTransition();
}

}  // namespace tarvelon
