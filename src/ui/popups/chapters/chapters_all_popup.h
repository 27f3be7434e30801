#pragma once

#include "core/worlds/tarvelon_world_models_registry.h"
#include "ui/popups/chapters/campaign_block_ui_controller.h"
#include "ui_framework/windows/base_popup.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

/// Every campaign, one under the other. It opens with the one being played in the middle.
class ChaptersAllPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(ScrollView, scroll)
    TARVELON_FIELD(QQuickItem, campaignsRoot)
    TARVELON_FIELD(QQmlComponent, campaignTemplate)

public:
    void Construct(TarvelonWorldModelsRegistry& registry) { _registry = &registry; }

    void FocusOnCurrentOrNextIfAvailableChapter();
    /// Scrolls to the campaign that a finished one has opened.
    void FocusOnCampaign(int worldId);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Null, with an error logged, when the campaign being played has no block.
    CampaignBlockUIController* ActiveBlock() const;

    const TarvelonWorldModelsRegistry* _registry = nullptr;
    RowList<CampaignBlockUIController> _campaigns;
};

}  // namespace tarvelon
