#pragma once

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

protected:
    QImage Render(QSize pixels) const;
    virtual void OnSourceChanged() {}

private:
    void Load();
    void RetryLoad();

    QString _path;
    QRectF _viewBox;
};

}  // namespace tarvelon
