#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <future>
#include <optional>

#include "view/drawing/drawing_store.h"
#include "view/drawing/image_cache.h"
#include "view/i_asset_locator.h"

namespace tarvelon {

/// How a drawing's colours are changed on the way to the screen.
struct Finish {
    QColor tint = Qt::white;
    bool grey = false;
    bool mirrored = false;

    bool operator==(const Finish&) const = default;
};

/// The game's SVG drawings. Each is rasterised once for each size and finish in which it is shown; what has not been
/// used for a while is dropped. `Render` and `Images` may be used from any thread.
class ArtLibrary {
public:
    explicit ArtLibrary(const IAssetLocator& assets);

    /// From now on large drawings are kept in `folder` from one run to the next. Before anything is rendered.
    void KeepLargeDrawingsIn(const std::filesystem::path& folder) { _store.emplace(folder); }
    /// Once the drawings that are still being written are in their folder.
    void StopKeepingDrawings() { _store.reset(); }

    /// The path of `source`, looked for beside the QML file that declares `user`, then among the assets.
    /// Empty for an empty source, and for a missing one, which is logged unless its whole bundle is missing.
    QString Resolve(const QObject& user, std::string_view source);

    /// The drawing's extent in design units.
    QRectF ViewBox(const QString& path);
    QImage Render(const QString& path, QSize pixels, const Finish& finish = {});
    /// Renders on a spare processor, behind the frames, for a picture that is about to be revealed. The image is
    /// also cached as `Render` would cache it.
    std::shared_future<QImage> RenderAhead(const QString& path, QSize pixels, const Finish& finish = {});
    /// Waits until all that was asked ahead is drawn.
    void FinishAhead() { _ahead.waitForDone(); }
    void ForgetPaths() { _paths.clear(); }

    /// Also for pictures that are painted by code.
    ImageCache& Images() { return _images; }

private:
    const IAssetLocator& _assets;
    QHash<QString, QString> _paths;
    QHash<QString, QRectF> _viewBoxes;
    ImageCache _images;
    std::optional<DrawingStore> _store;
    /// Last, so that it waits for its work before the rest is gone.
    QThreadPool _ahead;
};

/// The shape of `image` filled with one colour.
QImage Silhouette(const QImage& image, QColor color);

/// A transparent image in the format that both renderers draw fastest.
QImage BlankImage(QSize pixels);

}  // namespace tarvelon
