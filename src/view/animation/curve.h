#pragma once

#include <QPointF>
#include <QQmlEngine>

#include "view/fields.h"

namespace tarvelon {

/// A function drawn in a template: straight lines through `keys`, points in rising order of x, and level beyond them.
class Curve : public QObject {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(QVariantList, keys, {})

public:
    using QObject::QObject;

    /// 0 for a curve without keys.
    float Evaluate(float x) const;
};

}  // namespace tarvelon
