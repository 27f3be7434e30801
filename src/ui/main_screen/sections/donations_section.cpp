/*
 * Carries quick-time donations between the bonus service and the target on screen, and looks after
 * the collectables button. A started donation goes straight to the target's controller. When the
 * target hides after being gathered, the section collects the donation from the service and shows
 * the income at the same spot, and a gathered donation that names a booster opens an offer for it.
 * Refreshes, time warps and interrupting transitions all lead to Withdraw.
 */
#include "ui/main_screen/sections/donations_section.h"

#include "ui/popups/bonuses/watch_ad_for_popup.h"
#include "ui/popups/collectables/collectibles_popup.h"
#include "view/camera.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// Without a camera in the scene the point is taken over unchanged, so (120, 80) becomes (120, 80,
// 0).
glm::vec3 WorldPoint(QPointF inWindow) {
    const Camera* camera = Find<Camera>(Stage::Current().Scene());
    const QPointF point = camera ? camera->ScreenToWorldPoint(inWindow) : inWindow;
    return {point.x(), point.y(), 0};
}

}  // namespace

void DonationsSection::Refresh() {
    _collectablesBtn->setVisible(_dataProvider->IsMainWorld());
    UpdateCollectionRewardsBubble();
    Withdraw();
    // Income shown for an earlier donation should not stay on after a change of world or chapter.
    _bonusIncome->setVisible(false);
}

void DonationsSection::Awake() {
    BindPopup<CollectiblesPopup>(_collectablesBtn);
    IWorldBonusesService& bonuses = *_bonusesService;
    // The controller itself is the receiver, so the start of a donation does not pass through this
    // section.
    _subscriptions +=
        bonuses.QuickTimeDonateStarted.Subscribe(_quickTimeBonusesController, &QuickTimeBonusUIController::Show);
    _subscriptions += bonuses.QuickTimeDonateGathered.Subscribe(this, &DonationsSection::OnDonateGathered);
    _subscriptions +=
        bonuses.CollectionRewardGathered.Subscribe(this, &DonationsSection::UpdateCollectionRewardsBubble);
    _subscriptions += bonuses.TimeWarpActivated.Subscribe(this, &DonationsSection::Withdraw);
    _subscriptions += _screen->Interrupted.Subscribe(this, &DonationsSection::Withdraw);
    _subscriptions += _quickTimeBonusesController->Hidden.Subscribe(this, &DonationsSection::OnTargetHidden);
    _subscriptions += _gameState->ActiveWorldChanged.Subscribe(this, &DonationsSection::UpdateCollectablesIfNeed);
    // The event above tells only of later changes, so the world that is already active needs this
    // call.
    UpdateCollectablesIfNeed();
}

void DonationsSection::OnTargetHidden(bool bonusGathered, const std::string& collectableId, QPointF position) {
    // A target that went away without being gathered brings no income, and the service is not
    // asked for any.
    if (!bonusGathered) {
        return;
    }
    // The service gets the point in world coordinates, while the income display takes it as it
    // came. A donation of 0 shows nothing.
    if (const double donate = _bonusesService->GatherQuickTimeDonate(WorldPoint(position)); donate > 0) {
        _bonusIncome->Show(donate, position);
    }
    // An id means that the target held a collectable, which may have made a collection reward
    // available.
    if (!collectableId.empty()) {
        UpdateCollectionRewardsBubble();
    }
}

void DonationsSection::OnDonateGathered(glm::vec3, const std::string&, const std::string& boosterId) {
    if (!boosterId.empty()) {
        Popups().Show<WatchADForPopup>()->InitBooster(boosterId);
    }
}

void DonationsSection::UpdateCollectionRewardsBubble() {
    // Outside a main world the bubble is hidden without asking the service, in line with the
    // button in Refresh.
    _collectionRewardAwailableBubble->setVisible(_dataProvider->IsMainWorld() &&
                                                 _bonusesService->HasNotGatheredCollectionRewards());
}

void DonationsSection::UpdateCollectablesIfNeed() {
    if (_dataProvider->CurrentWorldModel().Collectables) {
        // The member pointer names the popup's type and is called once the preload is done, so the
        // content is rebuilt for the new world.
        Preload(&CollectiblesPopup::RebuildContentSafe);
    }
}

}  // namespace tarvelon

#include "moc_donations_section.cpp"
