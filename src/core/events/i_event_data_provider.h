#pragma once

#include <memory>

#include "core/rewards/reward_set.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

class ILeaderboard;
struct TarvelonEventModel;
struct TarvelonEventState;

/// The timed event. One runs at a time, across restarts, and its world is wiped when it ends.
class IEventDataProvider : public Interface {
public:
    /// The event's world and its record.
    Event<int, const TarvelonEventState&> NewEventStarted;
    /// The event's world, the player's place (-1 when they never entered) and the prize, which is already applied
    /// and is empty for a place without one.
    Event<int, int, const RewardSet&> EventFinished;
    Event<int> EventScoreUpdated;

    virtual int StartedEventsCount() const = 0;
    virtual bool IsFirstEventEver() const = 0;
    virtual bool WasEventEverStarted() const = 0;
    virtual bool HasShownFirstEventInfo() const = 0;
    virtual void SetHasShownFirstEventInfo(bool hasShown) = 0;

    virtual bool IsEventAvailable() const = 0;
    virtual bool WasUserEnteredAvailableEvent() const = 0;
    virtual bool IsEventExpired() const = 0;
    /// -1 without an event.
    virtual double EventDurationLeftSeconds() const = 0;
    /// Null without an event.
    virtual std::shared_ptr<TarvelonEventState> ActiveEventState() const = 0;
    /// Of the last event that was started or resumed; null before the first.
    virtual const TarvelonEventModel* ActiveEventModel() const = 0;
    /// Brought up to now. Null without an event, and gone when the event ends.
    virtual const ILeaderboard* ActiveEventLeaderboard() = 0;

    virtual void AddEventScore(int deltaScore) = 0;
    virtual void SaveActiveEventState() = 0;
};

}  // namespace tarvelon
