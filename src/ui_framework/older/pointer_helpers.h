#pragma once

#include "toolkit/stream.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

/// Republishes the pointer as streams of window positions.
class click_proxy : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickProxy)

public:
    using PointerArea::PointerArea;

    stream<QPointF> on_click;
    stream<QPointF> on_pointer_down;
    stream<QPointF> on_pointer_up;

protected:
    void OnPointerClick(QPointF point) override { on_click.send(point); }
    void OnPointerDown(QPointF point) override { on_pointer_down.send(point); }
    void OnPointerUp(QPointF point) override { on_pointer_up.send(point); }
};

/// Covers what lies behind it, and lets a click through onto one object only. Without filtering, a click anywhere
/// goes to that object.
class click_filter_helper : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickFilterHelper)
    TARVELON_OPTIONAL_FIELD(PointerArea, acceptable_object)
    TARVELON_VALUE(bool, do_filtering, true)

public:
    using PointerArea::PointerArea;

    /// Called after a click has passed the filter.
    std::function<void()> m_on_clicked;

protected:
    void OnPointerClick(QPointF point) override;
};

/// The backdrop of an older modal. It reports a tap on itself that was not dragged.
class background_controller : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(BackgroundController)
    TARVELON_FIELD(QQuickItem, image)

public:
    explicit background_controller(QQuickItem* parent = nullptr);

    QQuickItem& image() const { return *_image; }

    void subscribe(subscriptions& owner, std::function<void()> on_click) {
        m_on_click.subscribe(owner, std::move(on_click));
    }
    /// For as long as the backdrop lives.
    void listen(std::function<void()> on_click) { subscribe(m_listeners, std::move(on_click)); }

protected:
    void OnPointerClick(QPointF) override { m_on_click.send(); }

private:
    empty_stream m_on_click;
    subscriptions m_listeners;
};

}  // namespace tarvelon
