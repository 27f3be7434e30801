#pragma once

#include <array>

#include "core/events/i_event_data_provider.h"
#include "ui/popups/upgrades/base_upgrade_ui_controller.h"
#include "ui/tutorials/tarvelon_tutorials_service.h"
#include "ui_framework/windows/base_popup.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

/// Where prayers are spent: a tab each for the chapter's, the world's and the hero's upgrades. It keeps its rows, tab
/// and buy mode between openings, until the world or the chapter changes. Closing it saves the world.
class UpgradesPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(ScrollView, scroll)
    TARVELON_FIELD(QQuickItem, contentRoot)
    TARVELON_FIELD(QQmlComponent, lockedUpgradePopup)
    TARVELON_FIELD(QQmlComponent, unlockedUpgradePopup)
    TARVELON_LIST(Button, tabButtons)
    TARVELON_LIST(Sprite, tabIcons)
    TARVELON_LIST(QQuickItem, tabBubblesRoots)
    TARVELON_LIST(Label, tabBubblesTexts)
    TARVELON_FIELD(Button, singleBuyModeBtn)
    TARVELON_FIELD(Button, maxBuyModeBtn)
    TARVELON_TEXT(purchaseSound, "upgrade_buy")
    /// In rows. The list is that high on every tab, so that the tabs stay under the finger.
    TARVELON_PROPERTY(int, longestTab, LongestTab, 0, )

public:
    static constexpr double UpdateBubblesPeriodSec = 0.5;

    void Construct(ICurrentWorldDataProvider& world, TarvelonTutorialsService& tutorials, IEventDataProvider& events);

    /// Has the rows made anew the next time they are needed.
    static void SetDirty();
    /// Makes the rows, unless they are up to date.
    void InitUpgradesSafe();

    void CloseButtonEventHandler() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    using Row = BaseUpgradeUIController;
    static constexpr int TabsCount = 3;

    void InitUpgrades();
    void BuildTab(int tab, const TarvelonUpgradesSet* set);
    Row* MakeRow(const TarvelonUpgradeInfo& upgrade, int place);
    void ReplaceUpgradeViewWithUnlocked(Row& locked);

    void SelectTab(int index);
    void SetBuyMode(bool isMultiBuy);
    void OnMaxModeChosen();
    void OnPurchaseRequest(Row& row);
    void OpenChapters();

    Task<> KeepBubblesFresh();
    void UpdateAvailableUpgradesBubbles();
    Task<> ShowHint(Tutorial tutorial);

    ICurrentWorldDataProvider* _world = nullptr;
    TarvelonTutorialsService* _tutorials = nullptr;
    IEventDataProvider* _events = nullptr;

    std::array<std::vector<Row*>, TabsCount> _rowsByTab;
    /// The world and the chapter that the rows were made for.
    std::optional<std::pair<int, int>> _builtFor;
    int _currentTabIndex = 0;
    bool _multiBuyMode = false;
    bool _hasTutorialHint = false;
    Subscriptions _rowSubscriptions;
};

}  // namespace tarvelon
