#pragma once

#include <functional>
#include <memory>

#include "view/drawing/picture.h"

namespace tarvelon {

class TextBlock;

/// Text, plain or outlined, with the tags of RichText. Given a width or a height, it shrinks until it fits.
/// With a key it shows that key's translation and follows the language by itself.
class Label : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ TextForQml WRITE TextFromQml NOTIFY textChanged)
    Q_PROPERTY(QString key READ KeyForQml WRITE KeyFromQml NOTIFY textChanged)

public:
    enum Typeface { Body, Heading, Title };
    Q_ENUM(Typeface)

    TARVELON_PROPERTY(Typeface, face, Face, Body, Reshape())
    TARVELON_PROPERTY(int, size, Size, 30, Reshape())
    /// The size below which it does not shrink; 0 leaves that to the label.
    TARVELON_PROPERTY(int, minSize, MinSize, 0, Fit())
    /// In multiples of the size.
    TARVELON_PROPERTY(qreal, lineHeight, LineHeight, 1.25, Reshape())
    TARVELON_PROPERTY(bool, wrap, Wrap, false, Fit())
    TARVELON_PROPERTY(int, align, Align, Qt::AlignHCenter, Reshape())
    TARVELON_PROPERTY(int, verticalAlign, VerticalAlign, Qt::AlignVCenter, Redraw())
    TARVELON_PROPERTY(QColor, color, Color, Qt::white, Redraw())
    /// The width of the stroke behind the letters, half of which shows.
    TARVELON_PROPERTY(qreal, outline, Outline, 0, Redraw())
    TARVELON_PROPERTY(QColor, outlineColor, OutlineColor, QColor(0x4A2C40), Redraw())

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    /// What is shown, with its tags.
    const std::string& Text() const { return _text; }
    /// Shows `text` as it is, in place of any key.
    void SetText(std::string_view text);
    /// Shows the translation of `key`, with {0}, {1}... replaced by `arguments`.
    void SetKey(std::string_view key, std::vector<std::string> arguments = {});
    /// Shows what `make` returns, made again whenever the language changes: for a text that is put together from
    /// translations, such as a price with the language's decimal separator.
    void SetText(std::function<std::string()> make);

    /// The id of the link at a point of the item, or an empty string.
    std::string LinkAt(QPointF point) const;
    /// At full size, before any shrinking.
    int LineCount() const { return qRound(implicitHeight() / (_size * _lineHeight)); }
    /// Whether the text is too large for the item even at its least size.
    bool Overflows() const;

Q_SIGNALS:
    void textChanged();
    void linkActivated(const QString& id);

protected:
    void PrepareToRasterise() override;
    Raster Rasterise(qreal pixelsPerUnit) override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// A span of the text, as plain geometry that any thread can paint.
    struct Piece;

    QString TextForQml() const { return ToQString(_text); }
    void TextFromQml(const QString& text) { SetText(text.toStdString()); }
    QString KeyForQml() const { return ToQString(_key); }
    void KeyFromQml(const QString& key) { SetKey(key.toStdString()); }

    void Translate();
    void Show(std::string_view text);
    void Reshape();
    void Fit();
    bool FitsAt(qreal shrink);
    QRectF TextArea() const;
    void Paint(QPainter& painter, qreal pixelsPerUnit) const;

    std::string _text;
    std::string _key;
    std::vector<std::string> _arguments;
    std::function<std::string()> _make;
    std::unique_ptr<TextBlock> _block;
    std::vector<Piece> _pieces;
    qreal _shrink = 1;
    bool _fitting = false;
};

}  // namespace tarvelon
