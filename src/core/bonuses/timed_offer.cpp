/*
 * Moves an offer between closed and open: OpenIfDue opens it once its time has passed, and Gather
 * or Refuse sets the next time and closes it.
 */
#include "core/bonuses/timed_offer.h"

#include "engine/engine.h"

namespace tarvelon {

TimedOffer::TimedOffer(RewardPayer& payer, Terms terms) : _payer(payer), _terms(std::move(terms)) {
    Schedule(false);
}

void TimedOffer::OpenIfDue() {
    if (!_isOpen && engine::Time() > _nextTime) {
        _value = _terms.drawValue ? _terms.drawValue() : 0;
        SetOpen(true);
    }
}

void TimedOffer::Redraw() {
    if (_isOpen) {
        _value = _terms.drawValue();
    }
}

void TimedOffer::Scale(float factor) {
    if (_isOpen) {
        _value *= factor;
    }
}

bool TimedOffer::Gather(const RewardInfo& reward, const RewardOrigin& origin) {
    if (!_isOpen) {
        return false;
    }
    _payer.Apply(reward, true, origin);
    // Set before closing. With the old time still in place, a listener that called OpenIfDue would
    // open the offer again at once.
    Schedule(true);
    SetOpen(false);
    return true;
}

void TimedOffer::Refuse() {
    if (_isOpen) {
        Schedule(false);
        SetOpen(false);
    }
}

void TimedOffer::Schedule(bool withDelay) {
    _nextTime = engine::Time() + _terms.appearPeriod.Evaluate();
    // With a period of 60 and a delay of 30, a gathered offer returns after 90 seconds and a
    // refused one after 60.
    _nextTime += withDelay ? _terms.acceptDelay.Evaluate() : 0;
}

void TimedOffer::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    _terms.availableChanged.Raise(isOpen);
}

}  // namespace tarvelon
