#pragma once

#include <QPointer>

#include "view/widgets/button.h"

namespace tarvelon {

class Toggle;

/// Toggles of which at most one is on.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The one that is on, or null.
    Toggle* FirstActive() const;
    /// Switches the one that was on off.
    void Choose(Toggle& toggle);

private:
    QPointer<QObject> _chosen;
};

/// A button that a click switches on and off; in a group, only on.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_PROPERTY(bool, isOn, IsOn, false, OnSwitched())
    TARVELON_PROPERTY(ToggleGroup*, group, Group, nullptr, JoinGroup())

public:
    using Button::Button;

    void Click() override;

Q_SIGNALS:
    /// For a change by a click or by code.
    void valueChanged(bool isOn);

private:
    void JoinGroup();
    void OnSwitched();
};

}  // namespace tarvelon
