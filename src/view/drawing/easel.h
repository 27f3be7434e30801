#pragma once

#include <QQuickItem>

namespace tarvelon {

/// Rasterises the stale pictures below `root`, on all processors at once, just before a frame is rendered. What can be
/// seen is always ready for that frame, so the picture on the screen never depends on the machine's speed. The rest
/// (the far end of a list, the level below the clouds) is made a few at a time in frames with little else to do.
void RasteriseStalePictures(QQuickItem& root);

}  // namespace tarvelon
