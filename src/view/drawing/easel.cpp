#include "view/drawing/easel.h"

#include <QQuickWindow>
#include <QSemaphore>
#include <QThreadPool>
#include <atomic>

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
            view = {};
        } else if (item.clip()) {
            view &= item.mapRectToScene(item.clipRect());
        }
        if (auto* picture = qobject_cast<Picture*>(&item); picture && picture->IsStale()) {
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

/// Outside Qt's pool, QPainter hands every few rows of a shape to the pool and sleeps until they are filled, and the
/// waking takes longer than the filling. So even a single picture is made in the pool, and the software renderer, which
/// cannot be, is left one thread to wake: that halves the cost of its frame.
void RasteriseInParallel(const std::vector<Picture*>& pictures) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int workers = std::min(static_cast<int>(pictures.size()), QThread::idealThreadCount());
    pool.setMaxThreadCount(std::max(workers, 1));
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
    for (int worker = 0; worker < workers; ++worker) {
        pool.start([&] {
            for (std::size_t index = next++; index < pictures.size(); index = next++) {
                pictures[index]->FinishRaster();
            }
            finished.release();
        });
    }
    finished.acquire(workers);
    pool.setMaxThreadCount(1);
}

}  // namespace

void RasteriseStalePictures(QQuickItem& root) {
    StalePictures stale;
    stale.Collect(root, QRectF({}, root.window()->size()));
    std::vector<Picture*> due = std::move(stale.seen);
    for (Picture* picture : stale.unseen) {
        if (due.size() >= PicturesInAQuietFrame) {
            root.window()->update();
            break;
        }
        due.push_back(picture);
    }
    std::ranges::for_each(due, &Picture::BeginRaster);
    RasteriseInParallel(due);
}

}  // namespace tarvelon
