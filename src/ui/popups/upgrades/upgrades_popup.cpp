/*
 * Builds the rows of three tabs from the current world's model and keeps them until a stale mark,
 * another world or another chapter calls for new ones. Update refreshes only the rows of the open
 * tab, while the bubbles of all tabs are counted on a timer. A purchase runs from a row's event to
 * the world, then to the event score and back to the row, which gives way to an unlocked one if
 * the upgrade was not owned before. Buttons, icons, bubbles and rows of a tab share one index.
 */
#include "ui/popups/upgrades/upgrades_popup.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/engine.h"
#include "engine/lookup.h"
#include "engine/waits.h"
#include "ui/popups/chapters/chapters_all_popup.h"
#include "ui/popups/chapters/chapters_popup.h"
#include "ui/popups/upgrades/unlocked_upgrade_ui_controller.h"
#include "ui_framework/feedback.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// Lives as an engine singleton and not in the popup, so that the static SetDirty can set it with
// no popup at hand.
struct StaleMark {
    bool isSet = false;
};

}  // namespace

void UpgradesPopup::Construct(ICurrentWorldDataProvider& world, TarvelonTutorialsService& tutorials,
                              IEventDataProvider& events) {
    _world = &world;
    _tutorials = &tutorials;
    _events = &events;
}

void UpgradesPopup::Awake() {
    for (int tab = 0; tab < TabsCount; ++tab) {
        _tabButtons[tab]->OnClick(this, [this, tab] { SelectTab(tab); });
    }
    _singleBuyModeBtn->OnClick(this, [this] { SetBuyMode(false); });
    _maxBuyModeBtn->OnClick(this, &UpgradesPopup::OnMaxModeChosen);
    _subscriptions += _tutorials->TutorialRequested.Subscribe([this](Tutorial hint) { _tasks.Start(ShowHint(hint)); });
}

void UpgradesPopup::OnEnable() {
    InitUpgradesSafe();
    Update();
    _routines.Start(KeepBubblesFresh());
}

void UpgradesPopup::Update() {
    for (Row* row : _rowsByTab[_currentTabIndex]) {
        if (row->CurrentLevel() == 0 && _world->GetUpgradeLevel(row->Model().Id) > 0) {
            // The swap writes to the same slot of the list that this loop walks and neither adds
            // nor removes one, so the loop can go on.
            ReplaceUpgradeViewWithUnlocked(*row);
        } else {
            row->UpdateCurrentState();
        }
    }
}

void UpgradesPopup::CloseButtonEventHandler() {
    BasePopup::CloseButtonEventHandler();
    if (_hasTutorialHint) {
        _tutorials->HideHint();
    }
    _world->SaveProgress(false);
}

void UpgradesPopup::SetDirty() {
    engine::Singleton<StaleMark>().isSet = true;
}

void UpgradesPopup::InitUpgradesSafe() {
    const std::pair place(_world->CurrentWorldId(), _world->CurrentChapterId());
    // The exchange stores the new place and yields the old one. Before the first build that is
    // empty and equals no place, so the first call builds the rows.
    const bool hasMoved = std::exchange(_builtFor, place) != place;
    // The mark is taken before the move is looked at. The other way round, a move would skip the
    // exchange, leave the mark set and have the rows made a second time.
    if (std::exchange(engine::Singleton<StaleMark>().isSet, false) || hasMoved) {
        InitUpgrades();
    }
}

void UpgradesPopup::InitUpgrades() {
    const TarvelonWorldModel& model = _world->CurrentWorldModel();
    _rowSubscriptions.Clear();
    // A chapter without a set of its own gives null here, and BuildTab then hides the tab's
    // button.
    BuildTab(0, ItemAt(model.UpgradesSetsByChapter, _world->CurrentChapterId()));
    BuildTab(1, model.PrimaryUpgradesSet.get());
    BuildTab(2, model.SecondaryUpgradesSet.get());
    SetLongestTab(static_cast<int>(std::ranges::max(_rowsByTab | std::views::transform(std::ranges::size))));
    SetBuyMode(_multiBuyMode);
    // The chapter's tab is passed over when it has no rows.
    SelectTab(_rowsByTab[0].empty() ? 1 : 0);
}

void UpgradesPopup::BuildTab(int tab, const TarvelonUpgradesSet* set) {
    auto& rows = _rowsByTab[tab];
    // The list is emptied before its rows are destroyed, so it holds no pointer to a dead row.
    std::ranges::for_each(std::exchange(rows, {}), tarvelon::Destroy);
    _tabButtons[tab]->setVisible(set != nullptr);
    if (set) {
        _tabIcons[tab]->SetSource(set->SetTabIcon.Reference);
        for (const auto& upgrade : set->Upgrades) {
            // A row's place is its index in the list, and ReplaceUpgradeViewWithUnlocked relies on
            // that to find the slot.
            rows.push_back(MakeRow(upgrade, static_cast<int>(rows.size())));
        }
    }
}

UpgradesPopup::Row* UpgradesPopup::MakeRow(const TarvelonUpgradeInfo& upgrade, int place) {
    const bool isOwned = _world->GetUpgradeLevel(upgrade.Id) > 0;
    Row* row = Instantiate<Row>(isOwned ? _unlockedUpgradePopup : _lockedUpgradePopup, _contentRoot);
    row->SetPlace(place);
    row->Init(upgrade);
    row->SetMultiBuyMode(_multiBuyMode);
    _rowSubscriptions += row->PurchaseRequest.Subscribe(this, &UpgradesPopup::OnPurchaseRequest);
    if (auto* owned = qobject_cast<UnlockedUpgradeUIController*>(row)) {
        _rowSubscriptions += owned->NextChapterRequested.Subscribe(this, &UpgradesPopup::OpenChapters);
    }
    return row;
}

// Works only for a row of the current tab, since it writes to that tab's list. The locked row is
// destroyed at the end, so callers must not touch it afterwards.
void UpgradesPopup::ReplaceUpgradeViewWithUnlocked(Row& locked) {
    Row* unlocked = MakeRow(locked.Model(), locked.Place());
    _rowsByTab[_currentTabIndex][locked.Place()] = unlocked;
    unlocked->stackAfter(&locked);
    unlocked->setVisible(true);
    unlocked->UpdateCurrentState();
    tarvelon::Destroy(&locked);
}

void UpgradesPopup::SelectTab(int index) {
    _currentTabIndex = index;
    for (int tab = 0; tab < TabsCount; ++tab) {
        _tabButtons[tab]->SetInteractable(tab != index);
        for (Row* row : _rowsByTab[tab]) {
            row->setVisible(tab == index);
        }
    }
    _scroll->SetOffset(0);
    // Not a frame of the tab may show prices from before it was last in view.
    Update();
}

void UpgradesPopup::SetBuyMode(bool isMultiBuy) {
    _multiBuyMode = isMultiBuy;
    // Only the button of the other mode is shown, so the visible one is the one that leaves the
    // current mode.
    _singleBuyModeBtn->setVisible(isMultiBuy);
    _maxBuyModeBtn->setVisible(!isMultiBuy);
    for (Row* row : _rowsByTab | std::views::join) {
        row->SetMultiBuyMode(isMultiBuy);
    }
}

void UpgradesPopup::OnMaxModeChosen() {
    SetBuyMode(true);
    if (std::exchange(_hasTutorialHint, false)) {
        _tutorials->FinishMaxSwitcherTutorial();
    }
}

void UpgradesPopup::OnPurchaseRequest(Row& row) {
    const TarvelonUpgradeInfo& upgrade = row.Model();
    // Read before the purchase, because the threshold and the score are both judged from the level
    // at which it began.
    const int level = row.CurrentLevel();
    const int bought = _multiBuyMode ? _world->PurchaseMaxUpgrades(upgrade.Id) : _world->PurchaseOneUpgrade(upgrade.Id);
    if (bought == 0) {
        return;
    }
    feedback::Play(_purchaseSound);
    // With a threshold that ends at 25, buying 4 from level 20 gives 24 and no score, while buying
    // 5 gives 25 and reaches it.
    const bool hasReachedThreshold = level + bought >= upgrade.GetProgressThresholds(level).end;
    const int score = hasReachedThreshold ? EventScoreAt(*_world, *_events, upgrade, level) : 0;
    if (score > 0) {
        _events->AddEventScore(score);
    }
    if (auto* owned = qobject_cast<UnlockedUpgradeUIController*>(&row)) {
        if (score > 0) {
            owned->PlayEventScoreTransition();
        }
        owned->UpdateUpgradeLevel(true);
    } else {
        ReplaceUpgradeViewWithUnlocked(row);
    }
    // Done at once, so that the bubbles do not lag behind the purchase until the timer comes
    // round.
    UpdateAvailableUpgradesBubbles();
}

void UpgradesPopup::OpenChapters() {
    // Goes the same way as the close button, so the progress is saved and a tutorial hint is
    // hidden here too.
    CloseButtonEventHandler();
    if (remote_settings::Current().AllowMultCampaigns) {
        _uiService->Popups().Show<ChaptersAllPopup>()->FocusOnCurrentOrNextIfAvailableChapter();
    } else {
        _uiService->Popups().Show<ChaptersPopup>()->FocusOnNextChapter();
    }
}

// The loop has no end of its own and runs for as long as _routines lets it.
Task<> UpgradesPopup::KeepBubblesFresh() {
    while (true) {
        UpdateAvailableUpgradesBubbles();
        co_await Delay(UpdateBubblesPeriodSec);
    }
}

void UpgradesPopup::UpdateAvailableUpgradesBubbles() {
    for (int tab = 0; tab < TabsCount; ++tab) {
        const auto count = std::ranges::count_if(_rowsByTab[tab], &Row::AvailableToBuyAny);
        _tabBubblesRoots[tab]->setVisible(count > 0);
        _tabBubblesTexts[tab]->SetText(std::to_string(count));
    }
}

Task<> UpgradesPopup::ShowHint(Tutorial tutorial) {
    co_await NextFrame();
    // Without a first row there is no button to point at, so no hint is shown and the flag is left
    // alone.
    if (tutorial == Tutorial::UpgradeItem && !_rowsByTab[0].empty()) {
        _tutorials->ShowButtonHint(_rowsByTab[0].front()->UpgradeButton(), TutorialHintView::Left);
        _hasTutorialHint = true;
    } else if (tutorial == Tutorial::SwitchToMaxUpgrades) {
        _tutorials->ShowMaxSwitcherHint(_maxBuyModeBtn);
        _hasTutorialHint = true;
    }
}

}  // namespace tarvelon

#include "moc_upgrades_popup.cpp"
