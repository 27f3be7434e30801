/*
 * Lays out rich text, shrinks it to fit the item and paints it with outlines, sprites and links.
 * Text reaches `Show` as a literal, from a key or from a function, and the last two are evaluated
 * again when the language changes. `Reshape` then builds the block, and `Fit` chooses the scale
 * and asks for a redraw. Drawing takes two steps: `PrepareToRasterise` gathers the pieces, and
 * `Rasterise` paints and clears them.
 */
#include "view/drawing/label.h"

#include <QPainter>

#include "engine/text.h"
#include "view/drawing/art_library.h"
#include "view/drawing/text_block.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

constexpr qreal DefaultLeastShrink = 0.55;
constexpr qreal ShrinkStep = 0.95;
constexpr qreal FitTolerance = 0.5;
/// Vollkorn sets words so close that their outlines would join.
constexpr qreal SerifWordSpacing = 0.1;
/// The heaviest Comfortaa is still too thin beside the art's outlines.
constexpr qreal BodyThickening = 0.035;

QFont FontOf(Label::Typeface face, int size) {
    QFont font(face == Label::Body ? QStringLiteral("Comfortaa") : QStringLiteral("Vollkorn"));
    font.setWeight(face == Label::Title ? QFont::Black : QFont::Bold);
    // Qt does not accept a pixel size of 0 or less.
    font.setPixelSize(std::max(size, 1));
    if (face != Label::Body) {
        font.setWordSpacing(size * SerifWordSpacing);
    }
    // Hinting suits glyphs to the pixels of one size, but these shapes are scaled freely.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal Offset(int alignment, qreal room) {
    // `AlignCenter` holds the bits of both axes, so one test serves either. Room of 40 gives 20
    // when centred, 40 at the right or bottom and 0 otherwise; text larger than its item gives
    // negative room and spills over.
    if (alignment & Qt::AlignCenter) {
        return room / 2;
    }
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? room : 0;
}

/// A row or a column places its children as the frame is drawn, and asks for another when that moves anything, which
/// would then be drawn with nothing changed. Placed at once, they are drawn in this frame and no empty one follows.
void PlaceNow(QQuickItem* holder) {
    for (; holder && holder->window() && holder->inherits("QQuickBasePositioner"); holder = holder->parentItem()) {
        holder->ensurePolished();
    }
}

}  // namespace

// What one span needs for painting, with `shape` and `spriteBox` in the block's units, before
// shrinking.
struct Label::Piece {
    QPainterPath shape;
    QColor color;
    QString sprite;
    QRectF spriteBox;
};

Label::Label(QQuickItem* parent) : Picture(parent) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    _key.clear();
    _make = nullptr;
    Show(text);
}

void Label::SetKey(std::string_view key, std::vector<std::string> arguments) {
    // An empty key on a label that has neither key nor function leaves its literal text alone.
    if (key.empty() && _key.empty() && !_make) {
        return;
    }
    _key = key;
    _arguments = std::move(arguments);
    _make = nullptr;
    // Setting a key again must not connect twice. The connection outlasts a change to literal
    // text, when `Translate` finds nothing to do.
    connect(&Stage::Current(), &Stage::languageChanged, this, &Label::Translate, Qt::UniqueConnection);
    if (_key.empty()) {
        Show({});
    }
    Translate();
}

void Label::SetText(std::function<std::string()> make) {
    _key.clear();
    _make = std::move(make);
    connect(&Stage::Current(), &Stage::languageChanged, this, &Label::Translate, Qt::UniqueConnection);
    Translate();
}

void Label::Translate() {
    if (_make) {
        Show(_make());
    } else if (!_key.empty()) {
        Show(FillPlaceholders(Localize(_key), _arguments));
    }
}

void Label::Show(std::string_view text) {
    if (_text != text) {
        _text = text;
        // Done before the signal, so that on a complete item listeners find the new size.
        Reshape();
        Q_EMIT textChanged();
    }
}

void Label::componentComplete() {
    Picture::componentComplete();
    Reshape();
}

void Label::Reshape() {
    // Properties arrive one by one while the item is created; `componentComplete` shapes the text
    // once for all of them.
    if (!isComponentComplete()) {
        return;
    }
    _block = std::make_unique<TextBlock>(RichText::Parse(ToQString(_text)), FontOf(_face, _size), _size * _lineHeight,
                                         Qt::Alignment(_align));
    const bool hasLinks = std::ranges::any_of(_block->Spans(), [](const auto& span) { return !span.link.isEmpty(); });
    // Without links the mouse is left to the items beneath.
    setAcceptedMouseButtons(hasLinks ? Qt::LeftButton : Qt::NoButton);
    Fit();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    Picture::geometryChange(now, before);
    if (now.size() != before.size()) {
        Fit();
    }
}

void Label::Fit() {
    // Setting the implicit size can resize the item and lead back here through `geometryChange`.
    // The flag turns that inner call away, and is not set when there is no block.
    if (!_block || std::exchange(_fitting, true)) {
        return;
    }
    const QSizeF implicitBefore(implicitWidth(), implicitHeight());
    setImplicitWidth(std::ceil(_block->Arrange(TextBlock::Unbounded).width()));
    const auto shrinkToFit = [this] {
        // A least size of 12 for text of 24 gives 0.5. The minimum with 1 keeps a larger
        // `_minSize` from enlarging the text.
        const qreal least = _minSize > 0 ? std::min(1.0, static_cast<qreal>(_minSize) / _size) : DefaultLeastShrink;
        for (qreal shrink = 1; !FitsAt(shrink) && shrink > least;) {
            // Tries 1, 0.95, 0.9025 and so on, ending exactly at `least`, where the text stays
            // even if it still overflows.
            shrink = std::max(least, shrink * ShrinkStep);
        }
    };
    // The implicit height must not depend on the height, which a template may well derive from it.
    FitsAt(1);
    setImplicitHeight(std::ceil(_block->Size().height()));
    // The implicit size set above may have changed the item's real size, so the fit is made last.
    shrinkToFit();
    _fitting = false;
    Redraw();
    if (QSizeF(implicitWidth(), implicitHeight()) != implicitBefore) {
        PlaceNow(parentItem());
    }
}

/// Shrinking scales the shaped text, which is much cheaper than shaping it again at each smaller size.
bool Label::FitsAt(qreal shrink) {
    // Kept whatever the answer, so the last scale tried is the one that is drawn.
    _shrink = shrink;
    if (_wrap) {
        // The block is arranged in unshrunk units: at 0.5, an item 100 wide offers 200.5.
        _block->Arrange(width() / shrink + FitTolerance);
    }
    return !Overflows();
}

bool Label::Overflows() const {
    const QSizeF excess = TextArea().size() - size();
    return excess.width() > FitTolerance || excess.height() > FitTolerance;
}

QRectF Label::TextArea() const {
    const QSizeF shown = _block ? _block->Size() * _shrink : QSizeF(0, 0);
    return {{Offset(_align, width() - shown.width()), Offset(_verticalAlign, height() - shown.height())}, shown};
}

void Label::PrepareToRasterise() {
    if (!_block || _text.empty()) {
        return;
    }
    for (const RichText::Span& span : _block->Spans()) {
        Piece& piece = _pieces.emplace_back(Piece{_block->Shape(span), span.color.isValid() ? span.color : _color});
        if (!span.sprite.isEmpty()) {
            // `Resolve` fills a map that has no lock, so it is called here. Painting then needs
            // only `Render`, which any thread may use.
            piece.sprite = Stage::Current().Drawings().Resolve(*this, span.sprite.toStdString());
            // A sprite's span must have at least one box.
            piece.spriteBox = _block->Boxes(span).front();
        }
    }
}

Picture::Raster Label::Rasterise(qreal pixelsPerUnit) {
    if (_pieces.empty()) {
        return {};
    }
    // Half of an outline lies outside its shape, and glyphs may reach past their lines. An outline
    // of 4 on text of 20 gives 7 at full scale.
    const qreal overhang = (_outline / 2 + _size / 4.0) * _shrink;
    const QRectF area = TextArea().adjusted(-overhang, -overhang, overhang, overhang);
    QImage image = BlankImage(ToPixels(area.size(), pixelsPerUnit));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Moved in pixels before scaling, so that the painter's origin is the text's corner and its
    // units are the block's.
    painter.translate(overhang * pixelsPerUnit, overhang * pixelsPerUnit);
    painter.scale(pixelsPerUnit * _shrink, pixelsPerUnit * _shrink);
    Paint(painter, pixelsPerUnit * _shrink);
    painter.end();
    _pieces.clear();
    // The size is taken back from the whole pixels of the image, so that it is shown without being
    // stretched.
    return {image, {area.topLeft(), QSizeF(image.size()) / pixelsPerUnit}};
}

void Label::Paint(QPainter& painter, qreal pixelsPerUnit) const {
    const auto stroke = [&painter](const QPainterPath& shape, QColor color, qreal width) {
        // Qt draws a pen of width 0 as a line one pixel wide, so no width must mean no stroke.
        if (width > 0) {
            painter.strokePath(shape, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    };
    // All outlines come first, or one piece's outline would cover the fill of the piece before it.
    for (const Piece& piece : _pieces) {
        stroke(piece.shape, _outlineColor, _outline);
    }
    for (const auto& [shape, color, sprite, box] : _pieces) {
        stroke(shape, color, _face == Body ? _size * BodyThickening : 0);
        painter.fillPath(shape, color);
        if (!sprite.isEmpty()) {
            painter.drawImage(box, Stage::Current().Drawings().Render(sprite, ToPixels(box.size(), pixelsPerUnit)));
        }
    }
}

std::string Label::LinkAt(QPointF point) const {
    if (!_block) {
        return {};
    }
    // Undoes the offset and the shrinking: at 0.5, a point 30 into the text is 60 into the block.
    const QPointF inBlock = (point - TextArea().topLeft()) / _shrink;
    for (const RichText::Span& span : _block->Spans()) {
        if (std::ranges::any_of(_block->Boxes(span), [&](const QRectF& box) { return box.contains(inBlock); })) {
            // The first span under the point decides, and gives an empty string if it has no link.
            return span.link.toStdString();
        }
    }
    return {};
}

void Label::mousePressEvent(QMouseEvent* event) {
    // A press that is not accepted passes to the items beneath, and its release does not come
    // here.
    event->setAccepted(!LinkAt(event->position()).empty());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (const std::string link = LinkAt(event->position()); !link.empty()) {
        Q_EMIT linkActivated(ToQString(link));
    }
}

}  // namespace tarvelon

#include "moc_label.cpp"
