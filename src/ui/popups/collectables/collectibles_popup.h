#pragma once

#include <QQmlComponent>

#include "ui/popups/collectables/collectable_rows.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class ICurrentWorldDataProvider;

/// The current world's collectables. Its rows are made anew only for another world or chapter.
class CollectiblesPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQuickItem, contentRoot)
    TARVELON_FIELD(QQmlComponent, lockedItemPopup)
    TARVELON_FIELD(QQmlComponent, unlockedItemPopup)

public:
    void Construct(ICurrentWorldDataProvider& dataProvider) { _currentWorldDataProvider = &dataProvider; }

    /// Does nothing while the rows are those of the current world and chapter.
    void RebuildContentSafe();
    void InitCollectibles();

protected:
    void OnEnable() override;

private:
    ICurrentWorldDataProvider* _currentWorldDataProvider = nullptr;
    std::vector<BaseCollectableItemUIController*> _collectableItems;
    int _lastWorldId = -1;
    int _lastChapterId = -1;
};

}  // namespace tarvelon
