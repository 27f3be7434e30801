#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/shop/i_shop_service.h"
#include "ui_framework/windows/base_popup.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A popup that offers something for a rewarded advertisement. The player declines (which may still pay a plain
/// amount) or watches; with the no-ads pass there is only one button, which accepts for free. An advertisement that
/// fails or is cut short counts as declining. The popup closes after either answer. A watch begun before an
/// advertisement is ready waits for one, while the player may still decline or leave, which ends the wait.
class RewardedAdPopup : public BasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(BasePopup)

public:
    void Construct(IShopService& shopService, IWorldBonusesService& bonusesService);

    /// Does nothing while an advertisement runs or closing is blocked.
    void CloseButtonEventHandler() override;

protected:
    struct Buttons {
        Button* decline = nullptr;
        Button* watch = nullptr;
        Button* free = nullptr;
    };

    static constexpr auto AdNotWatched = "Ad wasn't watched!";
    static constexpr auto DoublingNotWatched = "Ad didn't watch!";

    /// For `Awake`. `missedLine` is logged when an advertisement does not pay.
    void BindButtons(const Buttons& buttons, const char* missedLine);

    virtual void Decline() = 0;
    /// The popup stays open afterwards only if this blocks closing.
    virtual void Accept(bool watched) = 0;
    virtual bool IsFree() const { return HasNoAdsPass(); }

    void OnEnable() override;
    void OnDisable() override;

    bool HasNoAdsPass() const { return _shopService->HasNoADSPass(); }
    bool IsWatching() const { return _isWatching; }
    void ShowButtons();
    /// Hides the buttons and keeps the popup open, until it is shown again.
    void BlockClosing();

    IShopService* _shopService = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;

private:
    void OnDeclined();
    void OnAccepted(bool watched);
    Task<> Watch();
    void SetWatching(bool isWatching);
    /// Nothing is on show: no advertisement has come yet, or none was asked for.
    bool MayLeave() const;
    void StopWaitingForAd();

    Buttons _buttons;
    const char* _missedLine = "";
    bool _isWatching = false;
    bool _isBlocked = false;
    Subscription _popupCloses;
    TaskScope _watch;
};

}  // namespace tarvelon
