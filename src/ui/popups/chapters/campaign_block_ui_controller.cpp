/*
 * Draws one campaign either as open, with its chapters, or as locked, with its price, and sells
 * it. Init keeps the campaign and calls Redraw, which picks between the two; a purchase or a
 * restart of the campaign leads back to Redraw. While the buy button is visible, Update keeps it
 * and the banner in step with what the player can afford. A price is in gold or in the soft
 * currency, never both, and that choice steers the label, the check and the payment.
 */
#include "ui/popups/chapters/campaign_block_ui_controller.h"

#include "engine/text.h"
#include "toolkit/double_formater.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui/popups/shop/buy_gold_popup.h"

namespace tarvelon {

void CampaignBlockUIController::Construct(UIService& uiService, ICurrentWorldDataProvider& currentWorld,
                                          IWorldsDataProvider& worlds, IGameStateDataProvider& game,
                                          IShopService& shop) {
    _uiService = &uiService;
    _currentWorld = &currentWorld;
    _worlds = &worlds;
    _game = &game;
    _shop = &shop;
}

void CampaignBlockUIController::Awake() {
    _buyCampaignButton->OnClick(this, &CampaignBlockUIController::Buy);
    _subscriptions += Chapters().Restarted.Subscribe(this, &CampaignBlockUIController::Redraw);
}

void CampaignBlockUIController::Update() {
    if (_campaign && _buyCampaignButton->isVisible()) {
        _lockedBanner->SetGrey(!IsAffordable());
        // Gold can be topped up, so that button stays on and leads to the shop.
        _buyCampaignButton->SetInteractable(IsPricedInGold() || IsAffordable());
    }
}

void CampaignBlockUIController::Init(const TarvelonWorldModel& campaign) {
    _campaign = &campaign;
    Redraw();
}

void CampaignBlockUIController::Redraw() {
    const int worldId = _campaign->WorldId;
    const bool isUnlocked = _worlds->IsWorldUnlocked(worldId);
    SetIsActive(_game->MainWorldId() == worldId);
    _campaignUIButton->UpdateState(worldId, IsActive());
    _campaignName->SetKey(CampaignNameKey(worldId));
    _campaignPercent->SetText(fmt::format("{} {}",
                                          PercentText(_worlds->GetWorldData(worldId, false)->WorldCompletePercent()),
                                          Localize("campaign_completed_percent")));
    _unlockedRoot->setVisible(isUnlocked);
    _lockedRoot->setVisible(!isUnlocked);
    if (isUnlocked) {
        // Called at each redraw; for the campaign it already shows, it keeps the pages and returns
        // to the current chapter.
        Chapters().Show(worldId, WorldDownload::WhenOffline::Fail);
    } else {
        DrawLocked();
    }
}

void CampaignBlockUIController::DrawLocked() {
    // A gold price wins: if both prices are set, the soft one is neither shown nor charged.
    SetIsPricedInGold(_campaign->UnlockPrice > 0);
    _lockedBanner->SetSource(_campaign->PreviewWorldArt.Reference);
    _campaignDesc->SetKey(fmt::format("chapters_popup_desc_world_{}", _campaign->WorldId));
    // World 0 is a valid requirement, so only a negative id means that there is none.
    if (_campaign->MainWorldIdRequired >= 0) {
        _lockedText->SetKey("campaign_locked", {Localize(CampaignNameKey(_campaign->MainWorldIdRequired))});
    }
    // With neither price the campaign cannot be bought, and hiding the button also stops the
    // checks in Update.
    _buyCampaignButton->setVisible(IsPricedInGold() || _campaign->UnlockPriceSoft > 0);
    _buyCampaignPrice->SetText(IsPricedInGold() ? std::to_string(_campaign->UnlockPrice)
                                                : DoubleFormater::GetFormatedValue(_campaign->UnlockPriceSoft));
}

// Gold may equal the price, while the soft price has to be exceeded: at a price of 500, 500 gold
// is enough but a CurrentIncome of 500 is not.
bool CampaignBlockUIController::IsAffordable() const {
    return IsPricedInGold() ? _shop->Wallet().CurrentGold() >= _campaign->UnlockPrice
                            : _currentWorld->CurrentIncome() > _campaign->UnlockPriceSoft;
}

void CampaignBlockUIController::Buy() {
    // ConsumeGold tests and pays in one step. If it refuses, the campaign stays locked and the
    // player is offered gold instead.
    if (IsPricedInGold() && !_shop->Wallet().ConsumeGold(_campaign->UnlockPrice)) {
        _uiService->Popups().Show<BuyGoldPopup>();
        return;
    }
    if (!IsPricedInGold()) {
        // Checked again at the tap, because the button's state dates from the last Update and the
        // subtraction below has no check of its own.
        if (!IsAffordable()) {
            return;
        }
        _currentWorld->CurrentWorldState().CurrentValue -= _campaign->UnlockPriceSoft;
    }
    // Reached only once the price is paid. Redraw then finds the world unlocked and swaps the
    // locked view for the chapters.
    _worlds->UnlockWorld(_campaign->WorldId);
    Redraw();
}

}  // namespace tarvelon

#include "moc_campaign_block_ui_controller.cpp"
