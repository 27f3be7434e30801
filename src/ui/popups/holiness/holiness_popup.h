#pragma once

#include "ui/kit/gauge.h"
#include "ui/popups/holiness/holiness_level_ui_item.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

/// The ladder of the current world's holiness levels, the first at the bottom. It opens where the hero stands.
class HolinessPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQmlComponent, itemPrototype)
    TARVELON_FIELD(QQuickItem, itemsRoot)
    TARVELON_FIELD(Gauge, globalProgressFill)
    TARVELON_FIELD(Gauge, globalProgressBackFill)
    TARVELON_FIELD(ScrollView, scrollRect)

public:
    void Construct(ICurrentWorldDataProvider& dataProvider) { _dataProvider = &dataProvider; }

protected:
    void OnEnable() override;

private:
    void ShowLevels(const std::vector<CharacterLevelReward>& levels);

    ICurrentWorldDataProvider* _dataProvider = nullptr;
    RowList<HolinessLevelUIItem> _items;
};

}  // namespace tarvelon
