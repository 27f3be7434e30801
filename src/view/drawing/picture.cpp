#include "view/drawing/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

constexpr QColor GlowColor(0xFF, 0xF3, 0xB8);
constexpr qreal LeastMagnification = 0.125;
constexpr qreal GreatestMagnification = 4;

QRectF PartOf(const QRectF& whole, const QRectF& part) {
    return {whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(), part.width() * whole.width(),
            part.height() * whole.height()};
}

/// Moves `area` by less than a pixel, so that at rest a GPU does not smear the image over its neighbours.
QRectF SnappedToPixels(const QRectF& area, const QQuickItem* item) {
    const Stage& stage = Stage::Current();
    QPointF corner = area.topLeft();
    for (; item && item != stage.Canvas()->parentItem(); item = item->parentItem()) {
        corner += item->position();
    }
    return area.translated(QPointF((corner * stage.PixelsPerUnit()).toPoint()) / stage.PixelsPerUnit() - corner);
}

/// The image and, above it, its glow once it has one.
/// Not a plain node, below which the software renderer forgets the item's place when only the glow changes.
class PictureNode final : public QSGTransformNode {
public:
    PictureNode(QQuickWindow& window, QImage image, const QRectF& area)
        : _window(window), _image(std::move(image)), _area(area), _base(CreateImageNode(window, _image)) {
        appendChildNode(_base);
    }

    void Show(const QRectF& part, qreal glow) {
        Crop(*_base, part);
        if (glow > 0 && !_glow) {
            _glow = new QSGOpacityNode;
            _glow->appendChildNode(CreateImageNode(_window, Silhouette(_image, GlowColor)));
            appendChildNode(_glow);
        }
        if (_glow) {
            _glow->setOpacity(glow);
            Crop(static_cast<QSGImageNode&>(*_glow->firstChild()), part);
        }
    }

private:
    void Crop(QSGImageNode& node, const QRectF& part) const {
        node.setRect(PartOf(_area, part));
        node.setSourceRect(PartOf(_image.rect(), part));
    }

    QQuickWindow& _window;
    QImage _image;
    QRectF _area;
    QSGImageNode* _base;
    QSGOpacityNode* _glow = nullptr;
};

}  // namespace

QSGImageNode* CreateImageNode(QQuickWindow& window, const QImage& image) {
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    return node;
}

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    Recount();
}

Picture::~Picture() {
    shownStale -= static_cast<int>(_isCounted);
}

void Picture::KeepSharp() {
    const qreal wanted = Stage::Current().PixelsPerUnit() * Magnification();
    if (std::exchange(_lastWanted, wanted) == wanted && wanted != _pixelsPerUnit) {
        _pixelsPerUnit = wanted;
        Redraw();
    }
}

void Picture::BeginRaster() {
    if (_pixelsPerUnit == 0) {
        _pixelsPerUnit = FirstPixelsPerUnit();
    }
    SetStale(false);
    PrepareToRasterise();
    update();
}

void Picture::FinishRaster() {
    _fresh = Rasterise(_pixelsPerUnit);
}

void Picture::Redraw() {
    SetStale(true);
    if (isVisible()) {
        update();
    }
}

qreal Picture::FirstPixelsPerUnit() const {
    return Stage::Current().PixelsPerUnit() * std::max(Magnification(), 1.0);
}

QSize Picture::ToPixels(QSizeF size, qreal pixelsPerUnit) {
    return (size * pixelsPerUnit).toSize().expandedTo({1, 1});
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        _pixelsPerUnit = 0;
        SetStale(true);
        update();
    } else if (change == ItemSceneChange) {
        Recount();
    }
}

void Picture::SetStale(bool isStale) {
    _stale = isStale;
    Recount();
}

void Picture::Recount() {
    const bool isCounted = _stale && isVisible() && window();
    shownStale += static_cast<int>(isCounted) - static_cast<int>(std::exchange(_isCounted, isCounted));
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    std::unique_ptr<PictureNode> shown(static_cast<PictureNode*>(node));
    if (!isVisible() || ShownPart().isEmpty()) {
        _fresh.reset();
        return nullptr;
    }
    // The node is gone although nothing has changed: a bar was empty, or the window has lost its graphics.
    if (!shown && !_fresh && !_stale) {
        PrepareToRasterise();
        FinishRaster();
    }
    if (const auto fresh = std::exchange(_fresh, std::nullopt)) {
        shown = fresh->image.isNull()
                    ? nullptr
                    : std::make_unique<PictureNode>(*window(), fresh->image, SnappedToPixels(fresh->area, this));
    }
    if (shown) {
        shown->Show(ShownPart(), _glow);
    }
    return shown.release();
}

/// The scale of the item on the canvas, in half octaves, so that a pulse does not make an image for every frame.
qreal Picture::Magnification() const {
    qreal product = 1;
    const QQuickItem* canvas = Stage::Current().Canvas()->parentItem();
    for (const QQuickItem* item = this; item && item != canvas; item = item->parentItem()) {
        // What waits at scale 0 is about to grow, and must be sharp when it does.
        product *= item->scale() == 0 ? 1 : std::abs(item->scale());
    }
    return std::exp2(std::round(2 * std::log2(std::clamp(product, LeastMagnification, GreatestMagnification))) / 2);
}

}  // namespace tarvelon

#include "moc_picture.cpp"
