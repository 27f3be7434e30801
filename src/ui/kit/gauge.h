#pragma once

#include <QQuickItem>
#include <algorithm>

#include "view/fields.h"

namespace tarvelon {

/// A share of something, as a controller sees it. `Bar` and `RingBar` draw it.
class Gauge : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Kept within 0 to 1; NaN counts as 0.
    TARVELON_PROPERTY(qreal, fillAmount, FillAmount, 0, _fillAmount = value > 0 ? std::min(value, 1.0) : 0)

public:
    using QQuickItem::QQuickItem;
};

}  // namespace tarvelon
