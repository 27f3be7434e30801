#pragma once

#include "view/drawing/sprite.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

/// A control that acts only when it has been held for `holdDuration` seconds, and shows how far the hold has come.
class HoldProgressButton : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(float, holdDuration, 1)
    TARVELON_OPTIONAL_FIELD(Sprite, filledImage)

public:
    using PointerArea::PointerArea;

Q_SIGNALS:
    void holdClicked();
    void holdProgressChanged(float progress);

protected:
    void Update() override;
    void OnPointerDown(QPointF point) override;
    void OnPointerUp(QPointF point) override;

private:
    void StartOver(bool isHolding);
    void UpdateProgress();

    bool _isHoldingButton = false;
    float _elapsedTime = 0;
};

}  // namespace tarvelon
