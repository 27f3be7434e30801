#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace tarvelon {

/// The item of a scene that its windows are made in, and cover. Its lid lies in front of every window: a screen puts
/// there what no popup may cover or dim, such as the player's amounts.
class WindowsCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* lid READ Lid CONSTANT)

public:
    explicit WindowsCanvas(QQuickItem* parent = nullptr);

    QQuickItem* Lid() const { return _lid; }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQuickItem* _lid;
};

}  // namespace tarvelon
