#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace tarvelon {

/// A text with its tags taken out: <color=#RRGGBB>, <u>, <link="id"> and their closing tags, and <sprite="asset">.
/// Anything else in angle brackets is ordinary text.
struct RichText {
    struct Span {
        int start = 0;
        int length = 0;
        QColor color;  ///< Invalid for the label's own colour.
        bool underlined = false;
        QString link;
        QString sprite;  ///< When set, the span is one blank that stands in for this picture.
    };

    static RichText Parse(const QString& tagged);

    QString plain;
    std::vector<Span> spans;
};

}  // namespace tarvelon
