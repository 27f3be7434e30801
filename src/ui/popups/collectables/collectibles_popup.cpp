/*
 * Builds a row for each collectable of the current world and remembers the world and chapter they
 * were built for. Opening the popup rebuilds them only if either has changed, but updates each
 * row's state every time.
 */
#include "ui/popups/collectables/collectibles_popup.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/log.h"
#include "view/templates.h"

namespace tarvelon {

void CollectiblesPopup::RebuildContentSafe() {
    if (_lastWorldId != _currentWorldDataProvider->CurrentWorldId() ||
        _lastChapterId != _currentWorldDataProvider->CurrentChapterId()) {
        InitCollectibles();
    }
}

void CollectiblesPopup::InitCollectibles() {
    // The list is emptied before its rows are destroyed, so it holds no dead pointers even if the
    // world has no collectables.
    std::ranges::for_each(std::exchange(_collectableItems, {}), tarvelon::Destroy);
    _lastWorldId = _currentWorldDataProvider->CurrentWorldId();
    _lastChapterId = _currentWorldDataProvider->CurrentChapterId();

    const auto& collectables = _currentWorldDataProvider->CurrentWorldModel().Collectables;
    if (!collectables) {
        log::Error("Cannot init content for empty world's collectables model!");
        return;
    }
    for (const auto& info : collectables->Presets) {
        // In chapter 2 an item with unlock index 2 is already open, while one with 3 is locked.
        QQmlComponent* const row = _lastChapterId < info.UnlockChapterIndex ? _lockedItemPopup : _unlockedItemPopup;
        _collectableItems.emplace_back(Spawn<BaseCollectableItemUIController>(row, _contentRoot))->Init(info);
    }
}

void CollectiblesPopup::OnEnable() {
    RebuildContentSafe();
    std::ranges::for_each(_collectableItems, &BaseCollectableItemUIController::UpdateState);
}

}  // namespace tarvelon

#include "moc_collectibles_popup.cpp"
