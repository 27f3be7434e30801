#include "view/animation/steps.h"

#include "engine/engine.h"
#include "view/stage.h"

namespace tarvelon::steps {
namespace {

/// Slow motions move on every fourth frame, about fifteen times a second.
constexpr std::int64_t SharedFrames = 4;
/// In device pixels. A smoothly filtered picture that steps by a quarter of a pixel glides; by one pixel at fifteen
/// steps a second it still does, and what moves faster keeps every frame.
constexpr qreal LeastMove = 0.25;
constexpr qreal QuickMove = 1;
/// In steps of 8-bit colour.
constexpr qreal LeastFade = 1.0 / 255;
constexpr qreal QuickFade = 4.0 / 255;

bool IsSharedFrame() {
    return engine::FrameCount() % SharedFrames == 0;
}

}  // namespace

bool IsMoveDue(qreal pixels) {
    return pixels >= QuickMove || (pixels >= LeastMove && IsSharedFrame());
}

bool IsFadeDue(qreal opacity) {
    return opacity >= QuickFade || (opacity >= LeastFade && IsSharedFrame());
}

qreal PixelsPerUnitOf(const QQuickItem& item) {
    qreal product = Stage::Current().PixelsPerUnit();
    const QQuickItem* canvas = Stage::Current().Canvas()->parentItem();
    for (const QQuickItem* each = &item; each && each != canvas; each = each->parentItem()) {
        product *= std::abs(each->scale());
    }
    return product;
}

}  // namespace tarvelon::steps
