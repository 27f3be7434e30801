#pragma once

#include <functional>

#include "core/bonuses/reward_payer.h"

namespace tarvelon {

/// An offer that opens on a timer and stays open until it is gathered or refused. A gathered one takes longer to
/// come back.
class TimedOffer {
public:
    struct Terms {
        const FloatRange& appearPeriod;
        const FloatRange& acceptDelay;
        Event<bool>& availableChanged;
        /// Empty for an offer whose reward is drawn elsewhere.
        std::function<double()> drawValue;
    };

    TimedOffer(RewardPayer& payer, Terms terms);

    bool IsOpen() const { return _isOpen; }
    double Value() const { return _value; }

    void OpenIfDue();
    /// These two change only an open offer.
    void Redraw();
    void Scale(float factor);

    /// False, and nothing is paid, when the offer is closed.
    bool Gather(const RewardInfo& reward, const RewardOrigin& origin);
    void Refuse();

private:
    void Schedule(bool withDelay);
    void SetOpen(bool isOpen);

    RewardPayer& _payer;
    Terms _terms;
    double _nextTime = 0;
    double _value = 0;
    bool _isOpen = false;
};

}  // namespace tarvelon
