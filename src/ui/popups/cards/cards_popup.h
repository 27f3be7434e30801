#pragma once

#include <QQmlComponent>

#include "ui/popups/cards/cards_set_ui_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"

namespace tarvelon {

class IDLCManager;

/// The album: a tile for each card set, built once the cards' download has ended.
class CardsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQmlComponent, cardsSetViewPrototype)
    TARVELON_FIELD(QQuickItem, cartSetsRoot)
    TARVELON_FIELD(Button, addCardsButton)
    TARVELON_FIELD(Button, exchangeButton)
    TARVELON_FIELD(QQuickItem, downloadNotice)

public:
    static constexpr int CardsDLCIndex = 1;

    void Construct(ICardsService& cardsService, IDLCManager& dlcManager);

    bool IsContentReady() const override { return _isInit; }
    /// Also after a pack, whose opening may have claimed a set.
    void Return() override { UpdateTiles(); }

protected:
    void Awake() override;
    void OnEnable() override { UpdateTiles(); }

private:
    Task<> BuildTiles();
    void UpdateTiles();

    ICardsService* _cardsService = nullptr;
    IDLCManager* _dlcManager = nullptr;
    RowList<CardsSetUIView> _tiles;
    bool _isInit = false;
};

}  // namespace tarvelon
