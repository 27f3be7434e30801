#pragma once

#include "core/cards/i_cards_service.h"
#include "ui/kit/gauge.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

class UIService;

/// A set's tile in the album: what unlocks it, or how far it is collected and what is new in it.
class CardsSetUIView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(QQuickItem, unlockedRoot)
    TARVELON_FIELD(QQuickItem, lockedRoot)
    TARVELON_FIELD(Button, button)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, name)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_FIELD(Label, progressText)
    TARVELON_FIELD(QQuickItem, completed)
    TARVELON_FIELD(QQuickItem, counterRoot)
    TARVELON_FIELD(Label, counterValue)
    TARVELON_FIELD(QQuickItem, rewardRoot)
    TARVELON_FIELD(Label, rewardValue)
    TARVELON_FIELD(Label, unlockRequirements)

public:
    using Behaviour::Behaviour;

    void Construct(ICardsService& cardsService, UIService& uiService);

    /// The set must outlive the tile.
    void Init(const CollectibleCardsModel::CollectibleCardsSet& model);
    void UpdateState();

protected:
    void Awake() override;

private:
    void ShowLock();
    void ShowProgress();
    void OpenSet();

    ICardsService* _cardsService = nullptr;
    UIService* _uiService = nullptr;
    const CollectibleCardsModel::CollectibleCardsSet* _model = nullptr;
};

}  // namespace tarvelon
