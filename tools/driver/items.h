#pragma once

#include <QQuickItem>
#include <optional>
#include <string_view>
#include <vector>

/// Finding things on the screen by the names that templates give them.
///
/// A name is a template's field (`upgradesBtn`), an objectName or a C++ type (`GoalRow`). `NAME[2]` is the third of
/// several, and `a.b` is a `b` inside `a`.
namespace tarvelon::items {

/// Everything at or below `scope` that goes by `name`, hidden or not, in the order of the templates. Nothing inside a
/// hidden item counts.
std::vector<QQuickItem*> Named(QQuickItem& scope, std::string_view name);

/// The first shown item of that name, else the first hidden one, else null. Earlier scopes go first.
QQuickItem* Find(const std::vector<QQuickItem*>& scopes, std::string_view name);

/// Visible, and not faded out.
bool IsShown(const QQuickItem* item);

/// The text of a label, or of the first shown label inside an item.
std::string TextOf(QQuickItem& item);

QPointF CentreOf(const QQuickItem& item);

/// A point of the window where a press reaches `item`, if any.
std::optional<QPointF> ReachablePoint(QQuickItem& item);

}  // namespace tarvelon::items
