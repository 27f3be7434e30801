#pragma once

#include "view/drawing/art_library.h"
#include "view/drawing/picture.h"

namespace tarvelon {

/// A picture of an SVG drawing. `source` names a file beside the template, or else an asset; empty shows nothing.
/// One in a bundle that is not downloaded yet appears when the bundle does.
class SvgPicture : public Picture {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_TEXT_PROPERTY(source, Source, Load())
    /// Multiplies the drawing's colours.
    TARVELON_PROPERTY(QColor, tint, Tint, Qt::white, Redraw())
    TARVELON_PROPERTY(bool, grey, Grey, false, Redraw())
    TARVELON_PROPERTY(bool, mirrored, Mirrored, false, Redraw())

public:
    using Picture::Picture;

    /// The drawing's own extent; empty without a drawing.
    QRectF ViewBox() const { return _viewBox; }

    /// Begins to draw the picture behind the frames, as it will first be shown, for one that is costly and about to
    /// be revealed. The frame that reveals it then need not wait for it, and one that changes it meanwhile loses
    /// nothing but the spare processor's time.
    void DrawAhead();

protected:
    QImage Render(QSize pixels) const;
    virtual void OnSourceChanged() {}
    /// The size of the image that `Rasterise` will ask of `Render` at this scale; empty when it will ask nothing.
    virtual QSize RenderedPixels(qreal pixelsPerUnit) const = 0;

private:
    void Load();
    void RetryLoad();
    Finish CurrentFinish() const { return {_tint, _grey, _mirrored}; }

    QString _path;
    QRectF _viewBox;

    /// The image that is being drawn ahead, and what it was asked for. Taken by the first `Render` that matches.
    struct Ahead {
        QSize pixels;
        Finish finish;
        std::shared_future<QImage> image;
    };
    mutable std::optional<Ahead> _ahead;
};

}  // namespace tarvelon
