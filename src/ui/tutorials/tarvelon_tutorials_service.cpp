/*
 * Turns world events, opened popups and elapsed time into hints by one shared hand. Tick runs the
 * hold lesson: the hand appears after a long pause without a hold, and a long enough hold then
 * counts as learned and may lead on to the upgrade tutorials. Those go out through Request for a
 * listener to place, while the chapter and holiness buttons are taught by coroutines that place
 * the hand themselves. The lessons store what has been learned, the flags what is still due, and
 * HideHint closes the last request.
 */
#include "ui/tutorials/tarvelon_tutorials_service.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/enum_names.h"
#include "scene/i_hud.h"
#include "services/mmp.h"
#include "ui/popups/cards/cards_popup.h"
#include "ui/popups/upgrades/upgrades_popup.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {

// The last hold is dated back so that the first hint waits only for the start timeout. With
// timeouts of 360 and 3 it is set to now minus 357, and Tick finds more than 360 seconds once
// three have passed.
TarvelonTutorialsService::TarvelonTutorialsService(UIService& uiService, const TarvelonTutorialsModel& model,
                                                   ICurrentWorldDataProvider& world,
                                                   ICutscenesService& cutscenesService, ICardsService& cardsService,
                                                   IPreferences& preferences)
    : _uiService(uiService),
      _model(model),
      _world(world),
      _cutscenesService(cutscenesService),
      _lessons(preferences),
      _hasMaxSwitcherTutorial(!_lessons.IsLearned(Lessons::MaxSwitcher)),
      _hasHolinessTutorial(!_lessons.IsLearned(Lessons::CharacterLevelUp)),
      _lastStartActiveStateTime(engine::Time() - model.ActiveStateMinShowTimeoutSec +
                                model.ActiveStateMinStartTimeoutSec) {
    // Not in the list above: it reads _sessionActiveStateHintsCount, which is declared after it.
    _hasNotShowedActiveStateHints = HasHoldHintsLeft();  // NOLINT(cppcoreguidelines-prefer-member-initializer)
    // Elsewhere both flags stay false. With a limit of 5, a player who has 3 levels still gets the
    // hint on the item, but no longer the one that leads to the popup.
    if (world.IsMainWorld() && world.CurrentChapterId() == 0) {
        _hasUpgradeTutorials = TotalUpgradesLevel() < model.HighlightUpgradesCount;
        _hasFirstUpgradeTutorial = TotalUpgradesLevel() <= 0;
    }

    using Self = TarvelonTutorialsService;
    _subscriptions += world.ActiveStateChanged.Subscribe(this, &Self::OnActiveStateChanged);
    _subscriptions += world.UpgradeBought.Subscribe(this, &Self::OnUpgradeBought);
    _subscriptions += world.CharacterProgressUpdated.Subscribe(this, &Self::OnCharacterProgressUpdated);
    _subscriptions += uiService.Popups().WindowOpened.Subscribe(this, &Self::OnPopupOpened);
    _subscriptions += cardsService.CardsPackOpened.Subscribe(this, &Self::OnCardsPackOpened);
}

void TarvelonTutorialsService::Tick() {
    if (!_hasNotShowedActiveStateHints) {
        return;
    }
    // Counted from the start of the last hold, not from its end. A hold without a hint therefore
    // puts the next hint off by the whole timeout.
    const double sinceHoldBegan = engine::Time() - _lastStartActiveStateTime;
    if (_world.InActiveState()) {
        if (_isActiveHintShowed && sinceHoldBegan >= _model.ActiveStateDuration) {
            LearnHold();
        }
    } else if (!_isActiveHintShowed && sinceHoldBegan > _model.ActiveStateMinShowTimeoutSec && IsScreenFree()) {
        ShowHoldHint();
    }
}

void TarvelonTutorialsService::ShowButtonHint(QQuickItem* button, Direction direction) {
    ShowHint({button}, direction, "", true);
}

// Clearing the flag stops further requests from this instance, but nothing is saved until
// FinishMaxSwitcherTutorial. A hint that was shown and not finished is due again when the service
// is next built.
void TarvelonTutorialsService::ShowMaxSwitcherHint(QQuickItem* switcher) {
    ShowHint({switcher}, TutorialHintView::Left, _model.MaxSwitcherHintKey, true);
    _hasMaxSwitcherTutorial = false;
}

void TarvelonTutorialsService::FinishMaxSwitcherTutorial() {
    _lessons.Learn(Lessons::MaxSwitcher);
    HideHint();
}

void TarvelonTutorialsService::ShowHint(TutorialHintView::Target target, Direction direction, std::string_view hintKey,
                                        bool isButton) {
    // The view is made on first use and then reused. The pointer empties itself if the view is
    // destroyed, and the next hint makes a new one.
    if (!_tutorialHintInstance) {
        _tutorialHintInstance = Instantiate<TutorialHintView>(_model.HintView, _uiService.Canvas());
    }
    BringToFront(_tutorialHintInstance);
    _tutorialHintInstance->Show(std::move(target), direction, true, hintKey,
                                isButton ? TutorialHintView::ShortTapAnimation : TutorialHintView::LongTapAnimation);
}

void TarvelonTutorialsService::HideHint() {
    if (_tutorialHintInstance) {
        _tutorialHintInstance->Hide();
    }
    // Taking the value out reports completion once per request; a second call finds nothing to
    // report. This happens even when no hand was on screen.
    if (const auto tutorial = std::exchange(_lastRequestedTutorial, std::nullopt)) {
        mmp::tutorial(std::string(EnumName(*tutorial)), mmp::TutorialAction::complete);
    }
}

// With the limits at 5 and 10, levels 5 to 9 show neither this hint nor the one on the item, and
// level 10 brings this one.
bool TarvelonTutorialsService::NeedToShowMaxSwitcherTutorial() const {
    return _hasMaxSwitcherTutorial && !NeedToShowUpgradeTutorial() &&
           TotalUpgradesLevel() >= _model.MaxSwitcherAfterUpgrades;
}

// The way into the popup is taught before the item inside it, so the two are never due together.
bool TarvelonTutorialsService::NeedToShowUpgradeTutorial() const {
    return _hasUpgradeTutorials && !NeedToShowOpenUpgradesTutorial();
}

bool TarvelonTutorialsService::NeedToShowOpenUpgradesTutorial() const {
    return _hasFirstUpgradeTutorial && _lessons.IsLearned(Lessons::Hold);
}

// While the world cannot be interacted with, the request is dropped, not queued. The tutorial is
// remembered so that the next HideHint can report it complete.
void TarvelonTutorialsService::Request(Tutorial tutorial) {
    if (_world.CanInteract()) {
        _lastRequestedTutorial = tutorial;
        TutorialRequested.Raise(tutorial);
        mmp::tutorial(std::string(EnumName(tutorial)), mmp::TutorialAction::start);
    }
}

// Without a HUD the screen counts as busy, so hints wait for one.
bool TarvelonTutorialsService::IsScreenFree() const {
    const IHud* hud = FindHud(_uiService);
    return hud && !hud->IsHiddenOrInTransition() && _uiService.Popups().OpenedCount() == 0 &&
           !_cutscenesService.IsCutSceneRunningOrLoading();
}

// The first count is stored with the lessons, the second starts from zero with the service. With
// limits of 3 and 2, a player who has learned the hold twice before gets one more lesson, not two.
bool TarvelonTutorialsService::HasHoldHintsLeft() const {
    return _lessons.TimesLearned(Lessons::Hold) < _model.ActiveStateMaxAppearCount &&
           _sessionActiveStateHintsCount < _model.ActiveStateSessionLimit;
}

void TarvelonTutorialsService::ShowHoldHint() {
    // The view wants shares of the target's size, so a point halfway across the design width
    // becomes 0.5 and keeps its place on a canvas of another size.
    const QPointF at(_model.ActiveStateHintPos.X / Stage::DesignSize.width(),
                     _model.ActiveStateHintPos.Y / Stage::DesignSize.height());
    ShowHint({_uiService.Canvas(), at}, TutorialHintView::Left, _model.HoldHintKey, false);
    _isActiveHintShowed = true;
}

void TarvelonTutorialsService::LearnHold() {
    _lessons.Learn(Lessons::Hold, _lessons.TimesLearned(Lessons::Hold) + 1);
    ++_sessionActiveStateHintsCount;
    _hasNotShowedActiveStateHints = HasHoldHintsLeft();
    _isActiveHintShowed = false;
    // This must come before the request below: HideHint completes whatever was requested last, and
    // would close the new tutorial as soon as it began.
    HideHint();
    if (NeedToShowOpenUpgradesTutorial()) {
        Request(Tutorial::OpenUpgrades);
    }
}

void TarvelonTutorialsService::OnActiveStateChanged(bool inActiveState) {
    if (inActiveState) {
        // Each new hold restarts the clock, so several short holds do not add up to the required
        // duration.
        _lastStartActiveStateTime = engine::Time();
    }
    if (_isActiveHintShowed && _tutorialHintInstance) {
        _tutorialHintInstance->SetAnimatorState(inActiveState ? TutorialHintView::TapStayAnimation
                                                              : TutorialHintView::LongTapAnimation);
    }
}

void TarvelonTutorialsService::OnPopupOpened(BaseWindow* popup) {
    HideHint();
    if (qobject_cast<UpgradesPopup*>(popup)) {
        // Cleared before the request, so that a listener asking NeedToShowUpgradeTutorial in
        // response gets true.
        _hasFirstUpgradeTutorial = false;
        if (_hasUpgradeTutorials) {
            Request(Tutorial::UpgradeItem);
        } else if (NeedToShowMaxSwitcherTutorial()) {
            Request(Tutorial::SwitchToMaxUpgrades);
        }
    } else if (qobject_cast<CardsPopup*>(popup) && !_lessons.IsLearned(Lessons::OpenCardsCollections)) {
        _lessons.Learn(Lessons::OpenCardsCollections);
    }
}

void TarvelonTutorialsService::OnUpgradeBought() {
    if (_hasUpgradeTutorials) {
        _hasUpgradeTutorials = TotalUpgradesLevel() < _model.HighlightUpgradesCount;
        // With a limit of 5, the fourth level asks for the hint again and the fifth takes the hand
        // away.
        _hasUpgradeTutorials ? Request(Tutorial::UpgradeItem) : HideHint();
    }
    if (NeedToShowMaxSwitcherTutorial()) {
        Request(Tutorial::SwitchToMaxUpgrades);
    }
    if (_world.IsMainWorld() && !_lessons.IsLearned(Lessons::ChapterFinished) &&
        _world.IsCurrentChapterRequirementsFinished()) {
        // More upgrades may be bought before the button is pressed. Without cancelling, several
        // loops would drive the same hand.
        _chapterLesson.Cancel();
        _chapterLesson = _tasks.Start(TeachButton(Lessons::ChapterFinished, &MainScreenUIController::ChaptersBtn));
    }
}

void TarvelonTutorialsService::OnCharacterProgressUpdated(bool characterLeveledUp) {
    // The exchange stands last, so only a level gained in the main world uses up the flag.
    if (characterLeveledUp && _world.IsMainWorld() && std::exchange(_hasHolinessTutorial, false)) {
        _tasks.Start(TeachButton(Lessons::CharacterLevelUp, &MainScreenUIController::HolinessButton));
    }
}

void TarvelonTutorialsService::OnCardsPackOpened() {
    if (remote_settings::Current().UseCollectiblesFeatureImprovement &&
        !_lessons.IsLearned(Lessons::OpenCardsCollections)) {
        _tasks.Start(TeachCards());
    }
}

// A frame passes first, since what has raised the lesson may be about to open a popup or a cut-scene. After that, the
// hand returns to the button whenever it has nothing else to show.
Task<> TarvelonTutorialsService::TeachButton(std::string_view lesson, ButtonOfScreen buttonOf) {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsScreenFree(); });
    Button* button = (_uiService.Screens().Get<MainScreenUIController>()->*buttonOf)();
    // The connection hangs on this local object. When the coroutine's frame is destroyed Qt drops
    // the connection too, so a later click cannot reach captures that are gone.
    QObject listener;
    QObject::connect(button, &Button::clicked, &listener, [this, lesson] {
        _lessons.Learn(lesson);
        HideHint();
    });
    ShowButtonHint(button, TutorialHintView::Left);
    while (!_lessons.IsLearned(lesson)) {
        if (IsScreenFree() && _world.IsMainWorld() && !_tutorialHintInstance->IsShowed()) {
            ShowButtonHint(button, TutorialHintView::Left);
        }
        co_await NextFrame();
    }
}

// Only asks for the hint. The lesson counts as learned when the cards popup opens, so until then
// another pack starts this again.
Task<> TarvelonTutorialsService::TeachCards() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsScreenFree(); });
    Request(Tutorial::OpenCardsCollections);
}

}  // namespace tarvelon
