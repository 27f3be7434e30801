#pragma once

#include "view/behaviour.h"
#include "view/drawing/label.h"

// The older layer's components that are a few lines each.
namespace tarvelon {

/// Makes the canvas that holds it match the width of a tall screen, and the height of any other.
class canvas_scaler_helper : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CanvasScalerHelper)

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
};

/// Turns an item clockwise for as long as it is shown.
class waiting_indicator_controller : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(WaitingIndicatorController)
    TARVELON_FIELD(QQuickItem, rotating_element)

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;
};

/// A message over everything, which keeps the pointer from it.
class fence_controller : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(FenceController)
    TARVELON_FIELD(Label, message)

public:
    using Behaviour::Behaviour;

    void show(std::string_view localized_text) { _message->SetText(localized_text); }
    void destroy();
};

/// Makes the older layer's overlays.
class ui_factory : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiFactory)
    TARVELON_FIELD(QQuickItem, screen_space_popups_holder)

public:
    using Behaviour::Behaviour;

    /// The one that woke last, or null.
    static ui_factory* instance();

    fence_controller* create_fence_controller();

protected:
    void Awake() override;
};

/// Marks a rectangle for whoever lays out a template; it does nothing in the game.
class scene_rect_helper : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneRectHelper)

public:
    using QQuickItem::QQuickItem;
};

}  // namespace tarvelon
