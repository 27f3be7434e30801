/*
 * Shows the income of an absence while a selector runs back and forth over sectors with
 * multipliers. Init sets the sums, Update moves the selector and redraws the larger sum when the
 * multiplier changes. Accept pays by the multiplier last set, and Decline pays the plain income.
 */
#include "ui/popups/welcome_back/welcome_back_popup.h"

#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "services/mmp.h"
#include "toolkit/double_formater.h"

namespace tarvelon {
namespace {

constexpr auto DescriptionKey = "welcome_back_popup_desc_start";

struct TimeUnit {
    double seconds;
    const char* key;
};

// Units are tried from the largest down, and anything under an hour falls through to minutes:
// 90000 seconds gives days, 7200 gives hours and 600 gives minutes.
TimeUnit LargestUnitIn(double seconds) {
    for (const TimeUnit unit : {TimeUnit{86400, "days"}, TimeUnit{3600, "hours"}}) {
        if (seconds >= unit.seconds) {
            return unit;
        }
    }
    return {60, "minutes"};
}

}  // namespace

void WelcomeBackPopup::Init(double unavailableTimeSeconds, double income) {
    _durationSec = unavailableTimeSeconds;
    _baseIncome = income;
    _bonusValue->SetText(DoubleFormater::GetFormatedValue(income));
    // Set here even if the multiplier is the same as before, since Update redraws the sum only on
    // a change and would leave out the new income.
    SetMultiplier(MultiplierAt(_selector->x()));
    UpdateDescription();
}

void WelcomeBackPopup::Awake() {
    BindButtons({_getButton, _getDoubleButton, _getDoubleNoADSButton}, DoublingNotWatched);
}

void WelcomeBackPopup::Update() {
    // The selector stays where the player stopped it, through the advertisement and the fade that follows.
    if (IsWatching() || !isEnabled()) {
        return;
    }
    // The curve must stay above zero between the ends, or the selector would stand still there for
    // good.
    const qreal step = _selectorMovingSpeedByPos->Evaluate(static_cast<float>(_selector->x())) * engine::DeltaTime();
    const qreal x = std::clamp(_selector->x() + (_moveSelectorForward ? step : -step), 0.0, _multipliersWidth);
    _selector->setX(x);
    // The clamp lands exactly on an end, and that is what turns the selector round.
    _moveSelectorForward = _moveSelectorForward ? x < _multipliersWidth : x <= 0;
    if (const float multiplier = MultiplierAt(x); multiplier != _currentMultiplier) {
        SetMultiplier(multiplier);
    }
}

void WelcomeBackPopup::Decline() {
    _world->AcceptAbsenceIncome(1);
}

void WelcomeBackPopup::Accept(bool watched) {
    _world->AcceptAbsenceIncome(_currentMultiplier);
    if (watched) {
        mmp::on_ad_watched_for_2x_collect_prayers(HasNoAdsPass());
    }
}

float WelcomeBackPopup::MultiplierAt(qreal x) const {
    // Each step makes x relative to the next sector. With widths 100 and 50, an x of 120 becomes
    // 20 and falls in the second. A border belongs to the sector before it, and an x past the last
    // sector gets the default.
    for (qsizetype i = 0; i < _sectorsWidth.size(); x -= _sectorsWidth[i++]) {
        if (x <= _sectorsWidth[i]) {
            return static_cast<float>(_sectorsFactor.value(i, DefaultMultiplier));
        }
    }
    return DefaultMultiplier;
}

void WelcomeBackPopup::SetMultiplier(float multiplier) {
    _currentMultiplier = multiplier;
    const std::string amount = DoubleFormater::GetFormatedValue(_baseIncome * multiplier);
    _doubleBonusValue->SetText(amount);
    _doubleBonusValueNoAds->SetText(amount);
}

void WelcomeBackPopup::UpdateDescription() {
    const TimeUnit unit = LargestUnitIn(_durationSec);
    _descriptionLbl->SetText(Localize(DescriptionKey, FloorToInt(_durationSec / unit.seconds), Localize(unit.key)));
}

}  // namespace tarvelon

#include "moc_welcome_back_popup.cpp"
