/*
 * Runs the row of an owned upgrade through its stages: growing, waiting out an upgrade, blocked by
 * other upgrades or by the chapter, and finished. UpdateCurrentState compares the stage and level
 * on show with the world's and, on a difference, has UpdateUpgradeLevel redraw everything.
 * Otherwise it refreshes only what the stage needs, such as the price or the countdown. The
 * speed-up button starts a separate task that shortens the wait after a watched ad.
 */
#include "ui/popups/upgrades/unlocked_upgrade_ui_controller.h"

#include "engine/text.h"
#include "services/mmp.h"
#include "toolkit/double_formater.h"
#include "ui/kit/speed_up_view.h"
#include "ui_framework/feedback.h"

namespace tarvelon {
namespace {

constexpr float ThresholdPulseDelay = 0.1f;

std::string LevelText(int level) {
    return fmt::format("{} {}", Localize("level_upper"), level);
}

std::string IncomeText(double factor) {
    // A negative factor is shown as zero.
    return fmt::format("+{}%", DoubleFormater::GetFormatedPercent(std::max(0.0, factor)));
}

}  // namespace

void UnlockedUpgradeUIController::Awake() {
    BaseUpgradeUIController::Awake();
    _blockedChapterButton->OnClick(this, [this] { NextChapterRequested.Raise(); });
    _speedUpUpgradingButton->OnClick(this, [this] { _tasks.Restart(SpeedUp()); });
}

void UnlockedUpgradeUIController::Init(const TarvelonUpgradeInfo& upgrade) {
    BaseUpgradeUIController::Init(upgrade);
    // Filling the row is no action of the player's, so it plays no sound.
    UpdateUpgradeLevel(false);
}

void UnlockedUpgradeUIController::UpdateCurrentState() {
    // The level is compared as well, since it can go from 4 to 5 with the stage still Growing.
    if (_stage != FindStage() || _currentLevel != _world->GetUpgradeLevel(Model().Id)) {
        // The end of a wait counts as the player's action, since it completes a purchase made
        // earlier; other changes found here pass in silence.
        UpdateUpgradeLevel(_stage == Stage::Upgrading);
    }
    // Tested after the redraw above, so a new stage is served in the same call. The finished and
    // chapter stages have nothing to refresh.
    if (_stage == Stage::Growing) {
        BaseUpgradeUIController::UpdateCurrentState();
    } else if (_stage == Stage::Upgrading) {
        DrawCountdown();
    } else if (_stage == Stage::WaitingForUpgrades) {
        _blockedUpgradesTextRoot->Show(*Model().GetBlockerAtLevel(_currentLevel), *_world);
    }
}

void UnlockedUpgradeUIController::UpdateUpgradeLevel(bool playerAction) {
    // Taken before the level changes. In a range from 10 to 25, going from 24 to 25 reaches this
    // end; read afterwards, it could be the end of the next range.
    const int nextThreshold = Model().GetProgressThresholds(_currentLevel).end;
    _currentLevel = _world->GetUpgradeLevel(Model().Id);
    log::Info("Updating current upgrade level to {}", _currentLevel);
    // FindStage reads _currentLevel, so the level has to be set first. The exchange hands back the
    // stage shown until now.
    const bool wasUpgrading = std::exchange(_stage, FindStage()) == Stage::Upgrading;
    if (wasUpgrading != (_stage == Stage::Upgrading)) {
        log::Info("Setting upgrading. Is upgrading = {}", !wasUpgrading);
    }
    // Comes before DrawLevel, which relies on the completeness set here.
    ShowStage();
    DrawLevel();
    Reprice();
    if (_stage == Stage::Upgrading) {
        ShowAwaitedLevel();
    }
    if (playerAction) {
        Celebrate(_currentLevel >= nextThreshold);
    }
}

UnlockedUpgradeUIController::Stage UnlockedUpgradeUIController::FindStage() const {
    // The wait lasts until the level is handed out, not just until its time is up, so the row never shows the old
    // level.
    if (_world->CurrentWorldState().GetUpgradeDelayFinishTime(Model().Id) > 0) {
        return Stage::Upgrading;
    }
    // Checked before the blockers, so a finished upgrade never shows as blocked.
    if (_currentLevel >= Model().MaxLevel) {
        return Stage::MaxLevel;
    }
    if (!IsBlocked()) {
        return Stage::Growing;
    }
    // When both a chapter and other upgrades are missing, the chapter wins: a blocker that
    // requires chapter 3 gives WaitingForChapter in chapter 2, and WaitingForUpgrades from chapter
    // 3 on.
    const bool needsChapter = _world->CurrentChapterId() < Model().GetBlockerAtLevel(_currentLevel)->ChapterRequired;
    return needsChapter ? Stage::WaitingForChapter : Stage::WaitingForUpgrades;
}

void UnlockedUpgradeUIController::ShowStage() {
    using enum Stage;
    // Waiting for a chapter counts as complete too, which makes DrawLevel fill the bar.
    // IsComplete() below already sees this value.
    SetIsComplete(_stage == MaxLevel || _stage == WaitingForChapter);
    UpgradeButton()->setVisible(_stage == Growing);
    _progressFill->setVisible(_stage != Upgrading);
    _incomeBlockRoot->setVisible(_stage == Growing || IsComplete());
    _blockedRoot->setVisible(_stage == WaitingForUpgrades);
    _blockedChapterButton->setVisible(_stage == WaitingForChapter);
    _upgradingRoot->setVisible(_stage == Upgrading);
    _progressComplitedLbl->setVisible(_stage == MaxLevel);
}

void UnlockedUpgradeUIController::DrawLevel() {
    // A complete row at level 50 reads 50 / 50 with a full bar. Otherwise level 15 in a range from
    // 10 to 25 reads 15 / 25 and fills a third, since the fill counts from the range's start.
    const auto [start, end] =
        IsComplete() ? ThresholdRange{0, _currentLevel} : Model().GetProgressThresholds(_currentLevel);
    _upgradeLevel->SetText(LevelText(_currentLevel));
    // The lower bound of 1 keeps an empty range from dividing by zero.
    _progressFill->SetFillAmount(static_cast<double>(_currentLevel - start) / std::max(end - start, 1));
    _progressText->SetText(fmt::format("{} / {}", _currentLevel, end));
    _bonusPassPercent->SetText(IncomeText(Model().GetPassiveIncomeDeltaFactor(_currentLevel)));
    _bonusTapPercent->SetText(IncomeText(Model().GetActiveIncomeDeltaFactor(_currentLevel)));
    _eventRewardRoot->Show(Model(), _currentLevel);
}

void UnlockedUpgradeUIController::UpdateBuyLabels(int levels, double price) {
    BaseUpgradeUIController::UpdateBuyLabels(levels, price);
    _levelsToBuyLbl->SetText(fmt::format("+{} {}", levels, Localize("level")));
}

void UnlockedUpgradeUIController::ShowAwaitedLevel() {
    const int awaited = _currentLevel + 1;
    const auto [isEvent, world, chapter] =
        std::tuple(_world->IsEvent(), _world->CurrentWorldId(), _world->CurrentChapterId());
    // Both times belong to the level being waited for: a row at level 7 looks up level 8. They are
    // kept so that later countdown updates need only ask for the time left.
    _totalUpgradeTimeSeconds = Model().GetUpgradeTimerSecondsAtLevel(awaited, isEvent, world, chapter);
    _skipUpgradeSeconds = Model().GetSkipTimeSecondsAtLevel(awaited, isEvent, world, chapter);
    _targetUpgradeLevel->SetText(LevelText(awaited));
    log::Info("Updating target upgrade level to {}", awaited);
    DrawCountdown();
}

void UnlockedUpgradeUIController::DrawCountdown() {
    const SpeedUpView view{_upgradingProgressFill, _upgradingTimeLeft, _skipButtonValue};
    view.Draw(_world->GetUpgradeDelayLeft(Model().Id), _totalUpgradeTimeSeconds, _skipUpgradeSeconds);
}

void UnlockedUpgradeUIController::Celebrate(bool hasCrossedThreshold) const {
    // Reaching the maximum or a block takes precedence over a crossed threshold, so at most one
    // sound is played. Growth within a range, and the start of a wait, play none.
    if (_stage == Stage::MaxLevel) {
        feedback::Play(_maxProgressSound, true);
    } else if (_stage == Stage::WaitingForUpgrades || _stage == Stage::WaitingForChapter) {
        feedback::Play(_blockProgressSound, true);
    } else if (_stage == Stage::Growing && hasCrossedThreshold) {
        feedback::Play(_fillProgressSound, true);
        feedback::Pulse(ThresholdPulseDelay);
    }
}

Task<> UnlockedUpgradeUIController::SpeedUp() {
    // The task is suspended here until the ad ends, and the delay is shortened only if it was
    // watched.
    const bool wasWatched = co_await WatchAdWith(_speedUpUpgradingButton);
    log::Info(wasWatched ? "Speed up ad watched successfully" : "Speed up ad not watched");
    if (wasWatched) {
        _world->SpeedUpUpgradeDelay(Model().Id);
        // This is the level the row last read, not one that the speed-up may just have granted.
        mmp::on_ad_watched_for_upgrade_speed_up(Model().Id, _currentLevel);
    }
}

}  // namespace tarvelon

#include "moc_unlocked_upgrade_ui_controller.cpp"
