/*
 * Converts UTF-8 text to Qt strings and back; a single view is passed with its length and needs no
 * terminator.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelon {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QStringList ToQStrings(const std::vector<std::string>& texts);
std::vector<std::string> ToStdStrings(const QStringList& texts);

}  // namespace tarvelon
