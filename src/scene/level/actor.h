#pragma once

#include <QQuickItem>

#include "view/fields.h"

namespace tarvelon {

/// One of the ways that an actor can look. Its name is the view id of upgrades and cut-scenes.
class Look : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXT_PROPERTY(name, Name, )

public:
    using QQuickItem::QQuickItem;
};

/// Something in a level or on a hero that shows at most one of its Looks, at first the first. Its other children
/// always show. Its name is the actor id of upgrades and cut-scenes.
class Actor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXT_PROPERTY(name, Name, )

public:
    using QQuickItem::QQuickItem;

    /// The first of that name, or null.
    const Look* FindLook(std::string_view viewId) const;
    /// Null beyond the last.
    const Look* LookAt(int index) const { return Looks().value(index); }
    /// Hides every look but this one, which may be null.
    void ShowOnly(const Look* shown);

protected:
    void componentComplete() override;

private:
    QList<Look*> Looks() const { return findChildren<Look*>(Qt::FindDirectChildrenOnly); }
};

}  // namespace tarvelon
