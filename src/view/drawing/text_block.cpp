/*
 * Breaks a rich text into lines of one height and turns its spans into painter paths and boxes.
 * The constructor fixes the font, the baseline and the room for inline pictures. Arrange then
 * breaks the lines, perhaps several times, and places them against the widest one. Shape and Boxes
 * read the lines that Arrange left, so it has to run before them.
 */
#include "view/drawing/text_block.h"

#include <QFontMetricsF>
#include <QGlyphRun>

#include "engine/engine.h"

namespace tarvelon {
namespace {

/// Widens the blank of each inline picture to a square as high as the line.
QList<QTextLayout::FormatRange> RoomForSprites(const RichText& text, const QFont& font, qreal lineHeight) {
    QList<QTextLayout::FormatRange> ranges;
    for (const RichText::Span& span : text.spans) {
        if (!span.sprite.isEmpty()) {
            QTextCharFormat format;
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(lineHeight - QFontMetricsF(font).horizontalAdvance(QChar(QChar::Nbsp)));
            ranges.append({span.start, span.length, format});
        }
    }
    return ranges;
}

/// FreeType runs a glyph's whole hinting program each time it is asked for the outline.
class GlyphShapes {
public:
    const QPainterPath& Of(const QRawFont& font, quint32 glyph) {
        // Lookup and insertion are one step: a new key gets an empty path, which is filled just
        // below. A std::map never moves its entries, so a returned reference stays good while
        // other glyphs are added.
        const auto [known, isNew] = _shapes.try_emplace({glyph, font.pixelSize(), font.weight(), font.familyName()});
        if (isNew) {
            known->second = font.pathForGlyph(glyph);
        }
        return known->second;
    }

private:
    std::map<std::tuple<quint32, qreal, int, QString>, QPainterPath> _shapes;
};

}  // namespace

// The layout reads _text.plain, as the parameter has been moved from by then; _text must therefore
// stay declared before _layout. With a line height of 40 and capitals 20 high the baseline lies at
// 30, which leaves 10 above and 10 below them.
TextBlock::TextBlock(RichText text, const QFont& font, qreal lineHeight, Qt::Alignment alignment)
    : _text(std::move(text)),
      _layout(_text.plain, font),
      _lineHeight(lineHeight),
      // Capitals and digits sit in the middle of the line, whatever the face's ascent and descent.
      _baseline((lineHeight + QFontMetricsF(font).capHeight()) / 2),
      _alignment(alignment) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    _layout.setFormats(RoomForSprites(_text, font, lineHeight));
}

QSizeF TextBlock::Arrange(qreal width) {
    constexpr qreal NarrowingStep = 0.96;
    constexpr qreal NarrowestShare = 0.7;
    BreakLines(width);
    const int lineCount = _layout.lineCount();
    if (EndsOnALoneWord()) {
        bool isMended = false;
        // From a width of 100 this tries 96, 92.2 and so on down to 72.1, eight widths at most,
        // and stops at the first that helps.
        for (qreal narrower = width * NarrowingStep; !isMended && narrower > width * NarrowestShare;
             narrower *= NarrowingStep) {
            BreakLines(narrower);
            if (_layout.lineCount() != lineCount) {
                break;
            }
            isMended = !EndsOnALoneWord();
        }
        if (!isMended) {
            // The layout still holds the last narrow attempt, so both the lines and _size have to
            // be made again.
            BreakLines(width);
        }
    }
    PlaceLines();
    return _size;
}

void TextBlock::BreakLines(qreal width) {
    qreal widest = 0;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        // The block is as wide as its longest line really is, not as wide as it was allowed to be.
        widest = std::max(widest, line.naturalTextWidth());
    }
    _layout.endLayout();
    _size = {widest, _layout.lineCount() * _lineHeight};
}

// Only a line that the wrapping began counts: a paragraph of one word is meant so.
bool TextBlock::EndsOnALoneWord() const {
    const int count = _layout.lineCount();
    if (count < 2) {
        return false;
    }
    const QTextLine last = _layout.lineAt(count - 1);
    // With two lines or more the last one starts after the first character, so the index is valid.
    const QChar before = _text.plain.at(last.textStart() - 1);
    const bool isWrapped = before != u'\n' && before != QChar::LineSeparator && before != QChar::ParagraphSeparator;
    // The blank at the line's end is trimmed first. Inside the line a no-break space does not
    // count, so words tied by one are a single word.
    return isWrapped && !_text.plain.mid(last.textStart(), last.textLength()).trimmed().contains(u' ');
}

void TextBlock::PlaceLines() {
    // The share of the free room that goes to the left of a line: a line of 120 in a block of 200
    // starts at 40 when centred and at 80 when aligned right.
    const qreal share = _alignment & Qt::AlignHCenter ? 0.5 : _alignment & Qt::AlignRight ? 1 : 0;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        line.setPosition(
            {(_size.width() - line.naturalTextWidth()) * share, i * _lineHeight + _baseline - line.ascent()});
    }
}

QPainterPath TextBlock::Shape(const RichText::Span& span) const {
    QPainterPath shape;
    // With the odd-even rule, places where contours overlap would become holes.
    shape.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : _layout.glyphRuns(span.start, span.length)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QRawFont font = run.rawFont();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            shape.addPath(engine::Singleton<GlyphShapes>().Of(font, glyphs[i]).translated(positions[i]));
        }
    }
    if (span.underlined) {
        const qreal thickness = _lineHeight / 18;
        for (const QRectF& box : Boxes(span)) {
            shape.addRect(box.left(), box.top() + _baseline + 2 * thickness, box.width(), thickness);
        }
    }
    return shape;
}

std::vector<QRectF> TextBlock::Boxes(const RichText::Span& span) const {
    std::vector<QRectF> boxes;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        const int first = std::max(span.start, line.textStart());
        const int last = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (first < last) {
            boxes.emplace_back(line.cursorToX(first), i * _lineHeight, line.cursorToX(last) - line.cursorToX(first),
                               _lineHeight);
        }
    }
    return boxes;
}

}  // namespace tarvelon
