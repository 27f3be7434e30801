#pragma once

#include <QPointer>

#include "view/behaviour.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

/// Eases a list towards the place where one of its content's own children is at the top.
class scroll_to_selected : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollToSelected)
    TARVELON_FIELD(ScrollView, scroll_view)
    TARVELON_VALUE(float, scrollSpeed, 10)

public:
    using Behaviour::Behaviour;

    void move_to(QQuickItem* obj);
    bool stopped() const { return m_stopped; }

    /// `bias` is how much of the child may be cut off at either edge. All are false for what is not a child.
    bool is_object_visible(const QQuickItem* selected, qreal bias) const;
    bool is_object_hidden_up(const QQuickItem* selected, qreal bias) const;
    bool is_object_hidden_down(const QQuickItem* selected, qreal bias) const;

protected:
    void Update() override;

private:
    bool is_child(const QQuickItem* item) const { return item && item->parentItem() == _scroll_view->Content(); }

    QPointer<QQuickItem> m_selected;
    bool m_stopped = true;
};

}  // namespace tarvelon
