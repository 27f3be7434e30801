#pragma once

#include "ui/kit/gauge.h"
#include "ui/popups/upgrades/base_upgrade_ui_controller.h"
#include "ui/popups/upgrades/event_score_badge.h"
#include "ui/popups/upgrades/upgrade_requirements_view.h"

namespace tarvelon {

/// The row of an owned upgrade: its level, its way to the next threshold and its income, or else what it is waiting
/// for.
class UnlockedUpgradeUIController : public BaseUpgradeUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, upgradeLevel)
    TARVELON_FIELD(Label, levelsToBuyLbl)
    TARVELON_FIELD(Label, bonusPassPercent)
    TARVELON_FIELD(Label, bonusTapPercent)
    TARVELON_FIELD(QQuickItem, incomeBlockRoot)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_FIELD(Label, progressText)
    TARVELON_FIELD(QQuickItem, progressComplitedLbl)
    TARVELON_FIELD(QQuickItem, blockedRoot)
    TARVELON_FIELD(UpgradeRequirementsView, blockedUpgradesTextRoot)
    TARVELON_FIELD(Button, blockedChapterButton)
    TARVELON_FIELD(EventScoreBadge, eventRewardRoot)
    TARVELON_FIELD(QQuickItem, upgradingRoot)
    TARVELON_FIELD(Gauge, upgradingProgressFill)
    TARVELON_FIELD(Label, upgradingTimeLeft)
    TARVELON_FIELD(Button, speedUpUpgradingButton)
    TARVELON_FIELD(Label, skipButtonValue)
    TARVELON_FIELD(Label, targetUpgradeLevel)
    TARVELON_TEXT(fillProgressSound, "new_level")
    TARVELON_TEXT(blockProgressSound, "obj_need_another")
    TARVELON_TEXT(maxProgressSound, "obj_complited")
    /// It is as high as this chapter allows.
    TARVELON_PROPERTY(bool, isComplete, IsComplete, false, )

public:
    using BaseUpgradeUIController::BaseUpgradeUIController;

    void Init(const TarvelonUpgradeInfo& upgrade) override;
    int CurrentLevel() const override { return _currentLevel; }
    void UpdateCurrentState() override;

    /// Takes up the world's level. What the player did is answered with a sound.
    void UpdateUpgradeLevel(bool playerAction);
    void PlayEventScoreTransition() { _eventRewardRoot->PlayEventScoreTransition(); }

    Event<> NextChapterRequested;

protected:
    void Awake() override;
    void OnLanguageChanged() override { UpdateUpgradeLevel(false); }
    void UpdateBuyLabels(int levels, double price) override;

private:
    enum class Stage { Growing, WaitingForUpgrades, WaitingForChapter, Upgrading, MaxLevel };

    Stage FindStage() const;
    void ShowStage();
    void DrawLevel();
    void ShowAwaitedLevel();
    void DrawCountdown();
    void Celebrate(bool hasCrossedThreshold) const;
    Task<> SpeedUp();

    int _currentLevel = 0;
    Stage _stage = Stage::Growing;
    int _totalUpgradeTimeSeconds = 0;
    int _skipUpgradeSeconds = 0;
};

}  // namespace tarvelon
