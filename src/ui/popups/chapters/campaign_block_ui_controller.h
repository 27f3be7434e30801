#pragma once

#include "ui/popups/chapters/campaign_chapters.h"
#include "ui/popups/chapters/campaign_ui_button.h"

namespace tarvelon {

/// One campaign in the list of all: its chapters once it is open; before that its picture, what opens it, and its price
/// if it can be bought. A price in prayers is paid by the world being played.
class CampaignBlockUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(CampaignUIButton, campaignUIButton)
    TARVELON_FIELD(Label, campaignName)
    TARVELON_FIELD(Label, campaignPercent)
    TARVELON_FIELD(CampaignChapters, unlockedRoot)
    TARVELON_FIELD(QQuickItem, lockedRoot)
    TARVELON_FIELD(Sprite, lockedBanner)
    TARVELON_FIELD(Label, lockedText)
    TARVELON_FIELD(Label, campaignDesc)
    TARVELON_FIELD(Button, buyCampaignButton)
    TARVELON_FIELD(Label, buyCampaignPrice)
    TARVELON_PROPERTY(bool, isPricedInGold, IsPricedInGold, false, )
    /// It is the campaign that was played last.
    TARVELON_PROPERTY(bool, isActive, IsActive, false, )

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService, ICurrentWorldDataProvider& currentWorld, IWorldsDataProvider& worlds,
                   IGameStateDataProvider& game, IShopService& shop);

    void Init(const TarvelonWorldModel& campaign);
    CampaignChapters& Chapters() const { return *_unlockedRoot; }

protected:
    void Awake() override;
    /// Also on coming into view, so that not even its first frame offers a purchase that a tap would refuse.
    void OnEnable() override { Update(); }
    void Update() override;

private:
    void Redraw();
    void DrawLocked();
    bool IsAffordable() const;
    void Buy();

    UIService* _uiService = nullptr;
    ICurrentWorldDataProvider* _currentWorld = nullptr;
    IWorldsDataProvider* _worlds = nullptr;
    IGameStateDataProvider* _game = nullptr;
    IShopService* _shop = nullptr;
    const TarvelonWorldModel* _campaign = nullptr;
};

}  // namespace tarvelon
