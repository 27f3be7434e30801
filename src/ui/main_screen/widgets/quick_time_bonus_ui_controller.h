#pragma once

#include <optional>

#include "core/collectables/collectables_sets_model.h"
#include "core/game/tarvelon_game_model.h"
#include "core/shop/shop_model.h"
#include "services/audio/i_audio_service.h"
#include "ui/counters/base_data_ui_controller.h"
#include "ui/kit/gauge.h"
#include "ui/main_screen/widgets/wanderer.h"
#include "view/animation/animator.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A donation to catch: it wanders over this item's area while its ring drains. It only reports how that ended;
/// paying is somebody else's job.
class QuickTimeBonusUIController : public BaseDataUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BaseDataUIController)
    TARVELON_FIELD(QQuickItem, bonusRoot)
    TARVELON_FIELD(Button, button)
    TARVELON_FIELD(Sprite, handsIcon)
    TARVELON_FIELD(Gauge, progressFillImage)
    TARVELON_TEXTS(handsSprites)
    TARVELON_VALUE(QColor, generalProgressColor, {})
    TARVELON_VALUE(QColor, collectablePorgressColor, {})
    TARVELON_VALUE(QColor, boosterProgressColor, {})
    TARVELON_PROPERTY(QColor, ringColor, RingColor, Qt::white, )
    /// The Sprite that carries a collectable to `collectablesTargetRoot`.
    TARVELON_FIELD(QQmlComponent, flyingIcon)
    TARVELON_FIELD(QQuickItem, collectablesTargetRoot)
    TARVELON_FIELD(Animator, collectablesTargetAnimator)
    TARVELON_TEXT(handsCollectSoundId, "donate_collect")
    TARVELON_TEXT(collectableCollectSoundId, "collect_chest")
    TARVELON_VALUE(float, collectableMoveDuration, 1)
    TARVELON_VALUE(float, collectableFadeDuration, 0.25f)

public:
    void Construct(const TarvelonGameModel& gameModel, const ShopModel& shopModel, IAudioService& audioService);

    /// An empty id stands for none; a collectable goes before a booster.
    void Show(float duration, const std::string& collectableId, const std::string& boosterId);
    void Hide(bool bonusGathered);
    bool IsCollectable() const { return _collectableInfo != nullptr; }

    /// Once for each target: whether it was caught, its collectable's id, and where in the window it was.
    Event<bool, const std::string&, QPointF> Hidden;

protected:
    void Awake() override;
    void Update() override;

private:
    void Dress(const std::string& boosterId);
    void Celebrate();
    Task<> FlyCollectable();

    const TarvelonGameModel* _gameModel = nullptr;
    const ShopModel* _shopModel = nullptr;
    IAudioService* _audioService = nullptr;
    float _duration = 0;
    double _timeout = 0;
    std::optional<Wanderer> _wanderer;
    const CollectablesSetsModel::CollectableInfo* _collectableInfo = nullptr;
};

}  // namespace tarvelon
