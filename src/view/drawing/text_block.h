#pragma once

#include <QFont>
#include <QPainterPath>
#include <QTextLayout>

#include "view/drawing/rich_text.h"

namespace tarvelon {

/// A rich text broken into lines and turned into shapes. Its coordinates start at the top left of the widest line.
class TextBlock {
public:
    static constexpr qreal Unbounded = 1e6;

    TextBlock(RichText text, const QFont& font, qreal lineHeight, Qt::Alignment alignment);

    /// Breaks the lines between words so that they fit `width` where they can. A last line of one word is given a
    /// second one from the line above, when narrower lines can do that without adding a line.
    QSizeF Arrange(qreal width);
    QSizeF Size() const { return _size; }

    const std::vector<RichText::Span>& Spans() const { return _text.spans; }
    /// The span's letters and underline.
    QPainterPath Shape(const RichText::Span& span) const;
    /// The span's box on each line that it touches.
    std::vector<QRectF> Boxes(const RichText::Span& span) const;

private:
    void BreakLines(qreal width);
    bool EndsOnALoneWord() const;
    void PlaceLines();

    RichText _text;
    QTextLayout _layout;
    qreal _lineHeight;
    qreal _baseline;
    Qt::Alignment _alignment;
    QSizeF _size;
};

}  // namespace tarvelon
