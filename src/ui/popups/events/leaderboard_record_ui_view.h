/*
 * Declares a reusable row whose content comes from Init and whose button handler is attached in
 * Awake. Construct supplies the registry and the popup service that these two paths use.
 */
#pragma once

#include "core/leaderboard/i_leaderboard.h"
#include "core/rewards/reward_set.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "view/widgets/button.h"

namespace tarvelon {

class LeaderboardsModelsRegistry;
class UIService;

/// One place of the leaderboard: who holds it, and what it pays.
class LeaderboardRecordUIView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, name)
    TARVELON_FIELD(Label, currentPlace)
    TARVELON_FIELD(Label, currentScore)
    TARVELON_FIELD(Sprite, medal)
    TARVELON_LIST(RewardItemView, rewardItemViews)
    TARVELON_FIELD(Button, shieldButton)
    TARVELON_PROPERTY(bool, isPlayer, IsPlayer, false, )

public:
    using Behaviour::Behaviour;

    // Both objects are kept by address and must outlive the view.
    void Construct(const LeaderboardsModelsRegistry& leaderboards, UIService& uiService);

    /// `prize` is empty for a place that pays nothing.
    void Init(int place, const LeaderboardUserRecord& record, const RewardSet& prize);

protected:
    void Awake() override;

private:
    // Covers what depends on the record alone: score, name, icon and the player mark.
    void UpdateState(const LeaderboardUserRecord& record);

    const LeaderboardsModelsRegistry* _leaderboardsModelsRegistry = nullptr;
    UIService* _uiService = nullptr;
    // Empty when the prize's first reward is not a shield; kept from Init for the click.
    std::string _shieldRewardId;
};

}  // namespace tarvelon
