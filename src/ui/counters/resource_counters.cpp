/*
 * Keeps two number labels current by comparing the world's values with the last drawn ones on each
 * `Update`, and colours them while a prayer's bonus runs. The text is formatted only when the
 * comparison finds a change.
 */
#include "ui/counters/resource_counters.h"

#include "engine/text.h"
#include "toolkit/double_formater.h"

namespace tarvelon {
namespace {

constexpr double LeastShownChange = 0.01;

}  // namespace

void BoostTintedCounter::Construct(const TarvelonGameModel& gameModel, IWorldBonusesService& bonusesService) {
    _gameModel = &gameModel;
    _bonusesService = &bonusesService;
}

void BoostTintedCounter::Awake() {
    // The label's colour is remembered once, before the first tint. Reading it inside `Tint` could
    // take the colour of a running bonus for the label's own.
    _ownColor = _currentValue->Color();
    _subscriptions += _bonusesService->PrayersBonusStarted.Subscribe([this](const std::string& id, float duration) {
        _tasks.Restart(Tint(QColor(ToQString(_gameModel->GetPrayerBoost(id).ActiveCountersColor)), duration));
    });
}

Task<> BoostTintedCounter::Tint(QColor color, float duration) {
    // A colour text that does not parse gives an invalid `QColor`, and the label then stays in its
    // own colour.
    _currentValue->SetColor(color.isValid() ? color : _ownColor);
    co_await Delay(duration);
    _currentValue->SetColor(_ownColor);
}

void ResourceCounterUIController::Update() {
    // The comparison is with the last drawn value, so small steps add up: after 5.000, 5.006 is
    // not drawn, but 5.012 is. A language change sets the stored value to -1, which makes a
    // balance of 0 or more differ enough to be drawn again.
    if (const double income = _dataProvider->CurrentIncome(); std::abs(income - _prevIncome) > LeastShownChange) {
        _prevIncome = income;
        _currentValue->SetText(DoubleFormater::GetFormatedValue(income));
    }
}

void ResourceSpeedUIController::Awake() {
    // The base subscribes to the prayers here; without this call the speed would never be tinted.
    BoostTintedCounter::Awake();
    _subscriptions += _dataProvider->ActiveStateChanged.Subscribe(this, &ResourceSpeedUIController::SetActiveState);
}

void ResourceSpeedUIController::Update() {
    // `exchange` stores the new speed and yields the old one. There is no threshold here, so the
    // slightest change is drawn.
    if (const double speed = _dataProvider->IncomePerSecond(); std::exchange(_prevSpeed, speed) != speed) {
        _currentValue->SetText(DoubleFormater::GetFormatedValue(speed) + Localize(PerSecLangKey));
    }
}

}  // namespace tarvelon

#include "moc_resource_counters.cpp"
