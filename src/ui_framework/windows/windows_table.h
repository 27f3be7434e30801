#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <string>

struct QMetaObject;

namespace tarvelon {

/// Finds a window's template by its name, so that a new window needs no entry anywhere: that of `GoalsPopup` is
/// goals_popup.qml, at any depth below one of the table's folders. Capitals and underscores do not count.
class WindowsTable {
public:
    explicit WindowsTable(const QStringList& folders = {":/ui", ":/scene"});

    std::optional<std::string> FindTemplate(const QMetaObject& windowType) const;

private:
    std::map<QString, std::string> _templates;
};

}  // namespace tarvelon
