/*
 * Runs the banner that leads to the no-ads pass popup. Awake notes the resting position, and
 * OnEnable starts StayUntilOwned if the pass is missing; that routine slides the banner in, waits
 * and slides it out.
 */
#include "ui/popups/offers/unlock_no_ads_pass_panel.h"

#include "ui/popups/offers/no_ads_pass_popup.h"
#include "view/animation/tween.h"

namespace tarvelon {

void UnlockNoAdsPassPanel::Construct(UIService& uiService, IShopService& shopService) {
    _uiService = &uiService;
    _shopService = &shopService;
}

void UnlockNoAdsPassPanel::Awake() {
    // Has to be read before StayUntilOwned moves the item, or the banner would come to rest in the
    // wrong place.
    _activeY = _rectTransform->y();
    _unlockButton->OnClick(this, [this] { _uiService->Popups().Show<NoAdsPassPopup>(); });
}

void UnlockNoAdsPassPanel::OnEnable() {
    _rectTransform->setVisible(!_shopService->HasNoADSPass());
    if (!_shopService->HasNoADSPass()) {
        _routines.Start(StayUntilOwned());
    }
}

Task<> UnlockNoAdsPassPanel::StayUntilOwned() {
    // With a resting y of 50 and the default delta of 200, the banner starts at -150.
    const qreal hiddenY = _activeY - _moveDeltaY;
    _rectTransform->setY(hiddenY);
    tween::To(_rectTransform, "y", _activeY, _moveDuration);
    // Owning the pass is not enough: the banner stays until the pass popup is closed too, so that
    // its leaving can be seen.
    co_await WaitUntil(
        [this] { return _shopService->HasNoADSPass() && !_uiService->Popups().IsOpened<NoAdsPassPopup>(); });
    tween::To(_rectTransform, "y", hiddenY, _moveDuration);
    // Without this wait the banner would vanish before it had slid out.
    co_await Delay(_moveDuration);
    _rectTransform->setVisible(false);
}

}  // namespace tarvelon

#include "moc_unlock_no_ads_pass_panel.cpp"
