#pragma once

#include "core/worlds/i_worlds_data_provider.h"
#include "ui/kit/gauge.h"
#include "view/behaviour.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A campaign's hero in a ring of its progress. It can be pressed when the campaign is open and not the selected one.
class CampaignUIButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, button)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_PROPERTY(bool, isLocked, IsLocked, false, )
    TARVELON_PROPERTY(bool, isSelected, IsSelected, false, )

public:
    using Behaviour::Behaviour;

    void Construct(IWorldsDataProvider& worlds) { _worlds = &worlds; }

    int CampaignWorldId() const { return _campaignWorldId; }
    void UpdateState(int campaignWorldId, bool isSelected);

    Event<int> RequestCampaignChange;

protected:
    void Awake() override;

private:
    IWorldsDataProvider* _worlds = nullptr;
    int _campaignWorldId = 0;
};

}  // namespace tarvelon
