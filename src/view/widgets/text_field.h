#pragma once

#include <QQuickItem>

#include "view/fields.h"

namespace tarvelon {

/// One line of text that the player types. TextField.qml does the editing.
class TextField : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextFieldBase)
    TARVELON_TEXT_PROPERTY(text, Text, )

public:
    using QQuickItem::QQuickItem;
};

}  // namespace tarvelon
