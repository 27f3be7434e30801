#pragma once

#include <QQuickItem>

namespace tarvelon::steps {

/// Whether a change that moves pixels on the screen by `pixels` is shown in this frame. A change too small to be
/// seen waits; a slow one waits for the frames that slow motions share, so that the frames between them, in which
/// nothing else changes, are not drawn at all; a quick one is shown at once, on every frame if it keeps moving.
bool IsMoveDue(qreal pixels);
/// The same for a change of opacity.
bool IsFadeDue(qreal opacity);

/// Device pixels to one of the item's units, with the scales of the item and of all that holds it.
qreal PixelsPerUnitOf(const QQuickItem& item);

}  // namespace tarvelon::steps
