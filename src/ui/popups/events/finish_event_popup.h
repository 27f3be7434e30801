#pragma once

#include "core/rewards/reward_set.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class IAdsService;
class ICurrentWorldDataProvider;
class IGameStateDataProvider;
class TarvelonWorldModelsRegistry;
class UnopenedRewards;

/// The result of an event. Its prize is already paid, but for chests and card packs: closing opens each of those in
/// turn, and then takes a player who is still in the event's world home.
class FinishEventPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Sprite, eventGraphics)
    TARVELON_FIELD(Sprite, medal)
    TARVELON_FIELD(Label, placeValue)
    TARVELON_FIELD(Label, placeText)
    TARVELON_FIELD(QQuickItem, tapToCollect)
    TARVELON_FIELD(QQuickItem, tapToContinue)
    TARVELON_FIELD(QQuickItem, rewardsRoot)
    TARVELON_LIST(RewardItemView, rewards)

public:
    void Construct(const TarvelonWorldModelsRegistry& modelsRegistry, ICurrentWorldDataProvider& dataProvider,
                   IGameStateDataProvider& gameState, UnopenedRewards& unopened, IAdsService& adsService);

    FinishEventPopup* Init(int eventWorldId, int playerPlace, const RewardSet& rewards);
    void CloseButtonEventHandler() override;

protected:
    void OnEnable() override { _isClosing = false; }

private:
    Task<> OpenPrizeAndLeave();

    const TarvelonWorldModelsRegistry* _modelsRegistry = nullptr;
    ICurrentWorldDataProvider* _dataProvider = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    UnopenedRewards* _unopened = nullptr;
    IAdsService* _adsService = nullptr;
    bool _isClosing = false;
};

}  // namespace tarvelon
