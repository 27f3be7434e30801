/*
 * Turns tagged text into plain text and the spans that index it. Parse walks the tags from left to
 * right, giving the text before each to Append and the tag itself to Apply. A style holds from its
 * tag until a later one changes it, so each span takes the style in force.
 */
#include "view/drawing/rich_text.h"

#include <QRegularExpression>

namespace tarvelon {
namespace {

class Parser {
public:
    void Append(QString text, const QString& sprite = {}) {
        if (text.isEmpty()) {
            return;
        }
        // Recorded before the text joins `plain`, so that `start` is right; the newline swap is
        // one for one and keeps `length` true.
        _result.spans.push_back({static_cast<int>(_result.plain.size()), static_cast<int>(text.size()),
                                 _colors.empty() ? QColor() : _colors.back(), _underlined, _link, sprite});
        _result.plain += text.replace(u'\n', QChar::LineSeparator);
    }

    void Apply(const QString& tag, bool opens, const QString& value) {
        if (tag == u"sprite") {
            Append(QChar(QChar::Nbsp), value);
        } else if (tag == u"link") {
            // A plain closing tag has no value, which ends the link.
            _link = value;
        } else if (tag == u"u") {
            _underlined = opens;
        } else if (opens) {
            // Colours nest: closing one brings back the colour around it.
            _colors.emplace_back(value);
        } else if (!_colors.empty()) {
            _colors.pop_back();
        }
    }

    RichText Take() { return std::move(_result); }

private:
    RichText _result;
    std::vector<QColor> _colors;
    bool _underlined = false;
    QString _link;
};

}  // namespace

RichText RichText::Parse(const QString& tagged) {
    static const QRegularExpression tagPattern(QStringLiteral(R"re(<(/?)(color|u|link|sprite)(?:="?([^">]*)"?)?>)re"));
    Parser parser;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tagPattern.globalMatch(tagged)) {
        parser.Append(tagged.mid(done, tag.capturedStart() - done));
        parser.Apply(tag.captured(2), tag.capturedLength(1) == 0, tag.captured(3));
        done = tag.capturedEnd();
    }
    parser.Append(tagged.mid(done));
    return parser.Take();
}

}  // namespace tarvelon
