/*
 * Turns the device's safe-area insets into canvas units and fits items to them. The adaptive
 * rectangle works out its whole geometry from its parent at waking, on each change of the parent's
 * size, and a frame after its start. The two helpers adjust themselves just once, by a single
 * inset.
 */
#include "ui_framework/screen_fit/safe_area.h"

#include "engine/ports/i_device.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

QMarginsF InsetsOnCanvas() {
    const ScreenInsets insets = engine::Port<IDevice>().SafeAreaInsets();
    return QMarginsF(insets.left, insets.top, insets.right, insets.bottom) / Stage::Current().PixelsPerUnit();
}

}  // namespace

void adaptive_rect::Awake() {
    // The parent item must be set by now, since `Apply` dereferences it.
    connect(parentItem(), &QQuickItem::widthChanged, this, &adaptive_rect::Apply);
    connect(parentItem(), &QQuickItem::heightChanged, this, &adaptive_rect::Apply);
    LogAndApply();
}

void adaptive_rect::Start() {
    _routines.Start(ApplyAgain());
}

// Some devices report their safe area a frame late.
Task<> adaptive_rect::ApplyAgain() {
    co_await NextFrame();
    LogAndApply();
}

void adaptive_rect::LogAndApply() {
    Apply();
    log::Info("Safe area: x {}, y {}, width {}, height {}", x(), y(), width(), height());
}

void adaptive_rect::Apply() {
    const QMarginsF insets = InsetsOnCanvas();
    // `adaptiveHeight` rules both vertical sides: with it off, `adaptiveTop` and `adaptiveBottom`
    // have no effect.
    const QMarginsF kept(_adaptiveWidth ? insets.left() : 0, _adaptiveHeight && _adaptiveTop ? insets.top() : 0,
                         _adaptiveWidth ? insets.right() : 0, _adaptiveHeight && _adaptiveBottom ? insets.bottom() : 0);
    // A parent of 1080 by 1920 with 60 kept at the top and 40 at the bottom gives y 60 and height
    // 1820.
    const QRectF area = parentItem()->boundingRect().marginsRemoved(kept);
    setPosition(area.topLeft());
    setSize(area.size());
}

void MoveUpToSafeZone::Start() {
    // Relative to the present y, so a second run would lift it twice.
    setY(y() - InsetsOnCanvas().top());
}

void StretchDownFromSafeZone::Start() {
    setHeight(height() + InsetsOnCanvas().bottom());
}

}  // namespace tarvelon

#include "moc_safe_area.cpp"
