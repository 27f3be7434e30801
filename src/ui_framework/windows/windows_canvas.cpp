#include "ui_framework/windows/windows_canvas.h"

namespace tarvelon {

// The windows are brought to the front among its children by their order, which a higher z outranks.
WindowsCanvas::WindowsCanvas(QQuickItem* parent) : QQuickItem(parent), _lid(new QQuickItem(this)) {
    _lid->setObjectName("lid");
    _lid->setZ(1);
}

void WindowsCanvas::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    _lid->setSize(now.size());
}

}  // namespace tarvelon

#include "moc_windows_canvas.cpp"
