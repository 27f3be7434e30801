#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace tarvelon {

/// The item of a scene that its windows are made in, and cover.
class WindowsCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;
};

}  // namespace tarvelon
