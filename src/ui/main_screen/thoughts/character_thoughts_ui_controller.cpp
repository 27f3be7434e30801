/*
 * Runs the thought bubble as a repeating routine: wait for a random time, show an upgrade or a
 * daydream, hide. Popups, cutscenes, purchases and time warps cut it short and start the wait
 * over, and it is started only in the main world. Greeting and applause are flags that event
 * handlers raise and ChooseThought consumes; while one is up, upgrades are held back. The delayed
 * hiding runs in _tasks, apart from _routines, so that cancelling the cycle does not leave the
 * bubble half hidden.
 */
#include "ui/main_screen/thoughts/character_thoughts_ui_controller.h"

#include "engine/random.h"
#include "scene/level/level_view.h"
#include "scene/level/scene_prayer.h"
#include "ui/popups/upgrades/upgrades_popup.h"
#include "ui/popups/welcome_back/welcome_back_popup.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

double Draw(QPointF range) {
    return random::Range(range.x(), range.y());
}

/// A gesture ends in plain standing, which must not last where the hero rows or sleeps.
bool HasGotNoFurtherThan(const Animator& hero, const std::string& gesture) {
    // The clip's successor counts too, because the gesture may just have run into it. A gesture
    // without a clip gives false, and the hero is left as he is.
    const Clip* clip = hero.FindClip(gesture);
    return clip && (hero.CurrentState() == gesture || hero.CurrentState() == clip->Next());
}

}  // namespace

void CharacterThoughtsUIController::Construct(IWorldBonusesService& bonusesService,
                                              ActiveLevelLoader& activeLevelLoader) {
    _bonusesService = &bonusesService;
    _activeLevelLoader = &activeLevelLoader;
}

void CharacterThoughtsUIController::HideAndResetTimer(bool force) {
    Hide(force);
    _routines.CancelAll();
    // Outside the main world the old cycle is still cancelled, but no new one begins.
    if (_dataProvider->IsMainWorld()) {
        _routines.Start(Cycle(std::nullopt));
    }
}

void CharacterThoughtsUIController::Awake() {
    // The thoughts are gathered once, here; ChooseThought and Named search only this list.
    _animatedThoughts = FindAll<AnimatedThoughtInfo>(this);
    using Self = CharacterThoughtsUIController;
    _subscriptions += Popups().WindowOpened.Subscribe(this, &Self::OnPopupOpened);
    _subscriptions += Popups().WindowClosed.Subscribe(this, &Self::OnPopupClosed);
    _subscriptions += _dataProvider->UpgradeBought.Subscribe(this, &Self::OnUpgradeBought);
    _subscriptions += _cutscenesService->StartCutsceneRequest.Subscribe(this, &Self::Refresh);
    _subscriptions += _cutscenesService->CutsceneFinished.Subscribe(this, &Self::Refresh);
    _subscriptions += _bonusesService->TimeWarpActivated.Subscribe(this, &Self::Refresh);
    _subscriptions += _dataProvider->ActiveStateChanged.Subscribe([this](bool) {
        if (HeroCanPray()) {
            HideAndResetTimer(false);
        }
    });
}

Task<> CharacterThoughtsUIController::Cycle(std::optional<double> forcedAfter) {
    // Resetting forcedAfter after the first pass limits it to one thought. Cycle(1.5) waits 1.5
    // seconds once, and later waits are drawn from _appearPeriod.
    for (;; forcedAfter.reset()) {
        const double wait = forcedAfter ? *forcedAfter : Draw(_appearPeriod);
        co_await Delay(wait);
        if (CanShow()) {
            co_await Think(forcedAfter.has_value());
        }
        Hide(false);
    }
}

Task<> CharacterThoughtsUIController::Think(bool isForced) {
    // Upgrades and daydreams alternate while something is affordable. _isUpgradeMode starts as
    // true, so the first turn gives a daydream, the second an upgrade, the third a daydream. With
    // nothing affordable it stays false, and the first turn with an affordable upgrade shows it.
    const bool canShowUpgrade =
        _dataProvider->HasAvailableToBuyUpgrades() && !_showHelloRequired && !_showThumbsUpRequired;
    _isUpgradeMode = !_isUpgradeMode && canShowUpgrade;
    if (_isUpgradeMode) {
        ShowUpgrade();
        co_await Delay(Draw(_hideAfter));
    } else if (HeroAnimator()) {
        co_await Daydream(isForced);
    }
}

// The end time is fixed as soon as the thought appears, so the waits in between count towards it.
// With 4 seconds drawn and a gesture that is over after 3, the last wait is 1 second. If no
// thought was found, the same time passes with nothing shown.
Task<> CharacterThoughtsUIController::Daydream(bool isForced) {
    if (!isForced) {
        co_await WaitForEndOfHeroMove();
    }
    ShowAnimated(ChooseThought());
    const double endTime = engine::Time() + Draw(_hideAfter);
    co_await Delay(MinAnimatedThoughtsTime);
    co_await WaitForEndOfHeroMove();
    co_await Delay(endTime - engine::Time());
}

Task<> CharacterThoughtsUIController::WaitForEndOfHeroMove() {
    co_await WaitUntil([this] {
        // A missing hero ends the wait, so the cycle cannot hang when he goes away in the middle
        // of it.
        return !HeroAnimator() || HeroAnimator()->NormalizedTime() > BaseScenePrayer::EndAnimationThreshold;
    });
}

bool CharacterThoughtsUIController::CanShow() const {
    // Being active blocks a thought only if the hero can pray. An open popup, a cutscene that runs
    // or loads, and absence income each block it regardless.
    const bool isBusy = (_dataProvider->InActiveState() && HeroCanPray()) || Popups().OpenedCount() > 0 ||
                        _cutscenesService->IsCutSceneRunningOrLoading() || _dataProvider->HasAbsenceIncome();
    return !IsShowed() && !isBusy;
}

bool CharacterThoughtsUIController::HeroCanPray() const {
    const HeroView* hero = _activeLevelLoader->HeroCutSceneActor();
    // With no hero the answer is true, so CanShow then refuses for as long as the active state
    // lasts.
    return !hero || hero->Prayer().CanPray();
}

Animator* CharacterThoughtsUIController::HeroAnimator() const {
    const HeroView* hero = _activeLevelLoader->HeroCutSceneActor();
    return hero ? hero->Animator() : nullptr;
}

void CharacterThoughtsUIController::ShowUpgrade() {
    const auto upgradeId = _dataProvider->GetRandomAvailableToBuyUpgradeId();
    // Think asked whether upgrades are available in a separate call, so the pick still has to be
    // checked for an empty result.
    if (!upgradeId) {
        log::Error("Cannot show thoughts bubble due to no available upgrades!");
        setVisible(false);
        return;
    }
    const TarvelonUpgradeInfo* upgrade = _dataProvider->CurrentWorldModel().GetUpgradeModel(*upgradeId);
    if (!upgrade) {
        log::Error("Cannot show thoughts bubble: the world has no upgrade {}", *upgradeId);
        setVisible(false);
        return;
    }
    _icon->SetSource(upgrade->Icon.Reference);
    _root->setVisible(true);
    _animator->SetBool("Visible", true);
}

void CharacterThoughtsUIController::ShowAnimated(AnimatedThoughtInfo* thought) {
    if (!thought) {
        return;
    }
    // Remembered for three uses: Hide compares the hero's state with its gesture, PutAway hides
    // its picture, and ChooseThought avoids repeating it.
    _prevAnimatedThought = thought;
    // Upgrades and daydreams share one bubble, so the icon of an earlier upgrade has to go.
    _icon->SetSource("");
    thought->setVisible(true);
    // A thought without a picture leaves the bubble hidden, and the hero only acts it out.
    _root->setVisible(thought->HasView());
    _animator->SetBool("Visible", true);
    if (Animator* hero = HeroAnimator(); hero && hero->HasState(thought->HeroAnimation())) {
        // The state must be read before Play replaces it. It is set only after
        // _prevAnimatedThought, so a state that is not empty implies a thought, and Hide relies on
        // that.
        _prevHeroState = hero->CurrentState();
        hero->Play(thought->HeroAnimation());
    }
}

AnimatedThoughtInfo* CharacterThoughtsUIController::ChooseThought() {
    // Reading a flag clears it, so each request is served once. If both are up, the greeting goes
    // first and the applause waits for a later turn. Named does not ask CanBePickedIn, so these
    // two thoughts may be manual.
    if (std::exchange(_showHelloRequired, false)) {
        return Named(HelloThoughtsId);
    }
    if (std::exchange(_showThumbsUpRequired, false)) {
        return Named(LikeThoughtsId);
    }
    std::vector<AnimatedThoughtInfo*> candidates;
    for (AnimatedThoughtInfo* thought : _animatedThoughts) {
        if (thought == _prevAnimatedThought ||
            !thought->CanBePickedIn(_dataProvider->CurrentWorldId(), _dataProvider->CurrentChapterId())) {
            continue;
        }
        // A thought whose picture is not there yet is loaded now but sits out this draw; a later
        // one can pick it.
        thought->IsReady() ? candidates.push_back(thought) : thought->Preload();
    }
    return candidates.empty() ? nullptr : random::Pick(candidates);
}

AnimatedThoughtInfo* CharacterThoughtsUIController::Named(std::string_view id) const {
    const auto found = std::ranges::find(_animatedThoughts, id, &AnimatedThoughtInfo::Id);
    return found == _animatedThoughts.end() ? nullptr : *found;
}

void CharacterThoughtsUIController::Hide(bool force) {
    // Clearing the state here keeps a second Hide from sending the hero back again.
    const std::string restingState = std::exchange(_prevHeroState, {});
    Animator* hero = HeroAnimator();
    // The hero returns to his earlier state only from the gesture or what follows it. If something
    // else has started to play, it is not interrupted.
    if (!restingState.empty() && hero && HasGotNoFurtherThan(*hero, _prevAnimatedThought->HeroAnimation())) {
        hero->Play(restingState);
    }
    _animator->SetBool("Visible", false);
    // An unforced call leaves a put-away in progress to finish. A forced one replaces it and has
    // no delay; otherwise a visible bubble gets _hideTimeout for its closing animation.
    if (force || !_tasks.IsBusy()) {
        _tasks.Restart(PutAway(force || !IsShowed() ? 0 : _hideTimeout));
    }
}

Task<> CharacterThoughtsUIController::PutAway(double delay) {
    if (delay > 0) {
        co_await Delay(delay);
    }
    _root->setVisible(false);
    if (_prevAnimatedThought) {
        _prevAnimatedThought->setVisible(false);
    }
}

void CharacterThoughtsUIController::OnPopupOpened(BaseWindow* popup) {
    if (qobject_cast<UpgradesPopup*>(popup)) {
        HideAndResetTimer(false);
    } else if (qobject_cast<WelcomeBackPopup*>(popup) && _dataProvider->IsMainWorld()) {
        // Assigned rather than combined, so a short absence also clears an old request. The
        // greeting itself waits until the popup closes.
        _showHelloRequired = _dataProvider->CurrentWorldState().AbsenceDuration > _showHelloAfterAbsenceSec;
    }
}

void CharacterThoughtsUIController::OnPopupClosed(BaseWindow* popup) {
    // The reaction waits until the last popup is gone, since CanShow would refuse it earlier.
    if (!_dataProvider->IsMainWorld() || Popups().OpenedCount() > 0) {
        return;
    }
    if (_showHelloRequired && qobject_cast<WelcomeBackPopup*>(popup)) {
        _routines.Restart(Cycle(0));
    } else if (_showThumbsUpRequired && qobject_cast<UpgradesPopup*>(popup)) {
        _routines.Restart(Cycle(LikeThoughtsShowTimeout));
    }
}

void CharacterThoughtsUIController::OnUpgradeBought(const std::string& upgradeId, int previousLevel, int newLevel) {
    HideAndResetTimer(false);
    const auto* upgrade = _dataProvider->CurrentWorldModel().GetUpgradeModel(upgradeId);
    // True when the purchase enters the stage that holds newLevel. If that stage starts at 25,
    // going from 24 to 26 counts, but from 25 to 26 does not.
    if (_dataProvider->IsMainWorld() && upgrade && previousLevel < upgrade->GetProgressThresholds(newLevel).start) {
        // The |= keeps applause that was already won when a later draw fails.
        _showThumbsUpRequired |= random::Value() < _thumpsUpProbablityOnUpgradeThresholdReached;
    }
}

}  // namespace tarvelon

#include "moc_character_thoughts_ui_controller.cpp"
