/*
 * Collects the stale pictures of an item tree, split by whether the window shows them, and
 * rasterises those due before the frame. `BeginRaster` runs for all of them in turn on the calling
 * thread; only then does `FinishRaster` run in parallel.
 */
#include "view/drawing/easel.h"

#include <QQuickWindow>

#include "view/drawing/parallel.h"
#include "view/drawing/picture.h"

namespace tarvelon {
namespace {

constexpr std::size_t PicturesInAQuietFrame = 6;
/// How far an outline or a shadow may reach beyond its item.
constexpr qreal Overhang = 64;

struct StalePictures {
    /// `view` is the part of the window in which `item` could be seen.
    void Collect(QQuickItem& item, QRectF view) {
        if (item.opacity() <= 0) {
            // Children of a transparent item cannot be seen either. They inherit the empty view,
            // and their stale pictures count as unseen.
            view = {};
        } else if (item.clip()) {
            view &= item.mapRectToScene(item.clipRect());
        }
        Picture* picture = Picture::Of(item);
        if (picture && picture->IsStale()) {
            const QRectF reach = item.mapRectToScene(item.boundingRect() + (QMarginsF() + Overhang));
            (view.intersects(reach) ? seen : unseen).push_back(picture);
        }
        for (const auto children = item.childItems(); QQuickItem * child : children) {
            if (child->isVisible()) {
                Collect(*child, view);
            }
        }
    }

    std::vector<Picture*> seen;
    std::vector<Picture*> unseen;
};

}  // namespace

void RasteriseStalePictures(QQuickItem& root) {
    if (!Picture::AreAnyShownStale()) {
        return;
    }
    StalePictures stale;
    stale.Collect(root, QRectF({}, root.window()->size()));
    std::vector<Picture*> due = std::move(stale.seen);
    for (Picture* picture : stale.unseen) {
        // Seen pictures use up the allowance first: 4 of them leave room for 2 others, 6 or more
        // for none. Another frame is requested for the rest.
        if (due.size() >= PicturesInAQuietFrame) {
            root.window()->update();
            break;
        }
        due.push_back(picture);
    }
    std::ranges::for_each(due, &Picture::BeginRaster);
    ForEachInParallel(static_cast<int>(due.size()), [&due](int index) { due[index]->FinishRaster(); });
}

}  // namespace tarvelon
