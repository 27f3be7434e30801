/*
 * Converts whole lists of strings between UTF-8 and Qt's own form, element by element, so that
 * order, duplicates and empty strings are kept.
 */
#include "view/qt_text.h"

namespace tarvelon {

QStringList ToQStrings(const std::vector<std::string>& texts) {
    QStringList converted;
    std::ranges::transform(texts, std::back_inserter(converted), ToQString);
    return converted;
}

std::vector<std::string> ToStdStrings(const QStringList& texts) {
    std::vector<std::string> converted;
    std::ranges::transform(texts, std::back_inserter(converted), &QString::toStdString);
    return converted;
}

}  // namespace tarvelon
