#pragma once

#include "core/worlds/tarvelon_world_models_registry.h"
#include "ui/popups/chapters/campaign_chapters.h"
#include "ui/popups/chapters/campaign_ui_button.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// The chapters of one campaign at a time, with a tab for each campaign. It opens on the campaign last shown, or on
/// the one being played once that has changed.
class ChaptersPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(CampaignChapters, chapters)
    TARVELON_FIELD(Label, campaignName)
    TARVELON_FIELD(Label, campaignDesc)
    TARVELON_FIELD(QQuickItem, tabsRoot)
    TARVELON_FIELD(QQmlComponent, tabTemplate)

public:
    static constexpr double UnlockChapterCloseTimeout = 0.1;

    void Construct(TarvelonWorldModelsRegistry& registry, IWorldsDataProvider& worlds, IGameStateDataProvider& game);

    void ReinitCurrentCampaignState() { ShowCampaign(_game->MainWorldId()); }
    void FocusOnCurrentOrNextIfAvailableChapter() { _chapters->FocusOnCurrentOrNextIfAvailableChapter(); }
    void FocusOnNextChapter() { _chapters->FocusOnNextChapter(); }
    /// Shows the first open campaign that is not finished, if there is one.
    void FocusOnNextAvailableCampaign();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowCampaign(int worldId);
    Task<> CloseSoon();

    const TarvelonWorldModelsRegistry* _registry = nullptr;
    IWorldsDataProvider* _worlds = nullptr;
    IGameStateDataProvider* _game = nullptr;
    RowList<CampaignUIButton> _campaignUIButtons;
    int _selectedWorldId = -1;
    int _mainWorldIdWhenShown = -1;
};

}  // namespace tarvelon
