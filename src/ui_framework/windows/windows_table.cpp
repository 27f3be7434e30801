/*
 * Indexes the template files below the given folders once, at construction, and later finds a
 * type's template by simplifying its class name in the same way as the file names.
 */
#include "ui_framework/windows/windows_table.h"

#include <QDirIterator>
#include <QMetaObject>

namespace tarvelon {
namespace {

// Both tarvelon::GoalsPopup and goals_popup become goalspopup.
QString KeyOf(const QString& name) {
    return name.section(u':', -1).remove(u'_').toLower();
}

}  // namespace

WindowsTable::WindowsTable(const QStringList& folders) {
    for (const QString& folder : folders) {
        for (QDirIterator files(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            if (file.baseName().front().isLower()) {
                // The first file found for a key stays; emplace ignores a later one with the same
                // key.
                _templates.emplace(KeyOf(file.baseName()), file.filePath().toStdString());
            }
        }
    }
}

std::optional<std::string> WindowsTable::FindTemplate(const QMetaObject& windowType) const {
    const auto found = _templates.find(KeyOf(windowType.className()));
    return found == _templates.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tarvelon
