/*
 * Runs a bonus that wanders about the screen until it is tapped or its time is up. Show picks its
 * content and starts it, Update moves it and counts down, and both endings meet in Hide, which
 * raises Hidden with the outcome. The presence of _wanderer marks a bonus as running. A gathered
 * collectable also flies to its counter as a separate copy.
 */
#include "ui/main_screen/widgets/quick_time_bonus_ui_controller.h"

#include "engine/log.h"
#include "engine/random.h"
#include "ui_framework/feedback.h"
#include "view/animation/motions.h"
#include "view/animation/tween.h"
#include "view/templates.h"

namespace tarvelon {

void QuickTimeBonusUIController::Construct(const TarvelonGameModel& gameModel, const ShopModel& shopModel,
                                           IAudioService& audioService) {
    _gameModel = &gameModel;
    _shopModel = &shopModel;
    _audioService = &audioService;
}

void QuickTimeBonusUIController::Show(float duration, const std::string& collectableId, const std::string& boosterId) {
    // The full duration is kept beside the countdown, as the ring shows their ratio.
    _timeout = _duration = duration;
    const float minSpeed = _gameModel->QuickTimeMinMovementSpeed.Evaluate();
    const float maxSpeed = _gameModel->QuickTimeMaxMovementSpeed.Evaluate();
    _wanderer.emplace(size(), minSpeed, maxSpeed, _gameModel->QuickTimeMovementSpeedAcceleration.Evaluate());

    const auto& collectables = _dataProvider->CurrentWorldModel().Collectables;
    // This must come before Dress, which reads the choice. An empty id also clears the collectable
    // of an earlier bonus.
    _collectableInfo =
        collectables && !collectableId.empty() ? collectables->GetCollectableInfo(collectableId) : nullptr;
    Dress(boosterId);
    _progressFillImage->SetFillAmount(1);
    _bonusRoot->setPosition(_wanderer->Position());
    setVisible(true);
}

void QuickTimeBonusUIController::Hide(bool bonusGathered) {
    // Emptying _wanderer makes a second call return here, so Hidden is raised once for each Show.
    if (!std::exchange(_wanderer, std::nullopt)) {
        return;
    }
    setVisible(false);
    if (bonusGathered) {
        Celebrate();
    }
    Hidden.Raise(bonusGathered, IsCollectable() ? _collectableInfo->Id : "", _bonusRoot->mapToScene({}));
}

void QuickTimeBonusUIController::Awake() {
    _button->OnClick(this, [this] { Hide(true); });
    _audioService->Preload(_handsCollectSoundId);
    _audioService->Preload(_collectableCollectSoundId);
}

void QuickTimeBonusUIController::Update() {
    _timeout -= engine::DeltaTime();
    if (_timeout <= 0) {
        Hide(false);
        // Hide has emptied _wanderer, so going on to Advance would use a value that is gone.
        return;
    }
    // With 6 of 8 seconds left the ring is at 0.75.
    _progressFillImage->SetFillAmount(_timeout / _duration);
    _wanderer->Advance(engine::DeltaTime());
    _bonusRoot->setPosition(_wanderer->Position());
}

void QuickTimeBonusUIController::Dress(const std::string& boosterId) {
    // A collectable takes precedence over a booster, and the hands are the fallback, also when the
    // booster's id is unknown.
    if (IsCollectable()) {
        _handsIcon->SetSource(_collectableInfo->Icon.Reference);
        SetRingColor(_collectablePorgressColor);
        if (!_collectableInfo->SoundId.empty()) {
            // Loaded ahead, because Celebrate plays this sound at the moment of the tap.
            _audioService->Preload(_collectableInfo->SoundId);
        }
    } else if (const auto* booster = boosterId.empty() ? nullptr : _shopModel->GetBoosterInfo(boosterId)) {
        _handsIcon->SetSource(booster->Icon);
        SetRingColor(_boosterProgressColor);
    } else {
        if (const auto* hands = random::PickIfAny(_handsSprites)) {
            _handsIcon->SetSource(*hands);
        } else {
            log::Error("The quick-time bonus has no pictures of hands");
        }
        SetRingColor(_generalProgressColor);
    }
}

void QuickTimeBonusUIController::Celebrate() {
    constexpr float SecondPulseAfter = 0.1f;
    if (IsCollectable()) {
        _tasks.Start(FlyCollectable());
    }
    feedback::Play(IsCollectable() ? _collectableInfo->SoundId : _handsCollectSoundId);
    feedback::Pulse();
    feedback::Pulse(SecondPulseAfter);
}

Task<> QuickTimeBonusUIController::FlyCollectable() {
    // The copy belongs to the parent item, so it stays visible although Hide has just hidden this
    // one.
    auto* copy = Spawn<Sprite>(_flyingIcon, parentItem());
    // Gives the position at which the copy's centre lies on the item's centre. For a centre at
    // (200, 100) and a copy of 40 by 40 that is (180, 80).
    const auto over = [&](const QQuickItem* item) {
        return item->mapToItem(parentItem(), item->boundingRect().center()) - copy->boundingRect().center();
    };
    const QPointF destination = over(_collectablesTargetRoot);
    copy->SetSource(_handsIcon->Source());
    copy->setPosition(over(_handsIcon));
    // Both axes take the same time, so the copy arrives in x and y together, just as the wait
    // below ends.
    tween::To(copy, "x", destination.x(), _collectableMoveDuration);
    tween::To(copy, "y", destination.y(), _collectableMoveDuration);
    co_await Delay(_collectableMoveDuration);

    _collectablesTargetAnimator->SetTrigger("Gather");
    feedback::Play(_collectableCollectSoundId);
    tween::To(copy, "opacity", 0.0, _collectableFadeDuration);
    co_await Delay(_collectableFadeDuration);
    // The copy must outlive its fade, so it is destroyed only after the second wait.
    Destroy(copy);
}

}  // namespace tarvelon

#include "moc_quick_time_bonus_ui_controller.cpp"
