#pragma once

#include <functional>
#include <string>

#include "engine/task.h"

namespace tarvelon {

class IAdsService;
class IEventDataProvider;
class IGameStateDataProvider;
class UIService;

/// Ends after the interstitial that may come before a change of place, or at once when none is due.
Task<> ShowLocationChangeAd(IAdsService* adsService);

/// Switches after that interstitial, whatever becomes of the caller meanwhile, and then calls `then` if it is given.
void SwitchWorldAfterAd(IAdsService& adsService, IGameStateDataProvider& game, int worldId,
                        std::function<void()> then = {});
/// The same for the running event's world, unless the event is over by then.
void EnterEventAfterAd(IAdsService& adsService, IGameStateDataProvider& game, IEventDataProvider& events);

/// Ends when the player has seen a reward that was just given, and any card pack in it.
Task<> WaitForRewardPopups(UIService* uiService);

/// A share from 0 to 1 as "42%", rounded down so that only what is complete reads "100%".
std::string PercentText(float share);

std::string CampaignNameKey(int worldId);

}  // namespace tarvelon
