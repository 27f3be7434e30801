#pragma once

#include <QQuickPaintedItem>

#include "engine/event.h"
#include "view/dormant/triangle_mesh.h"

namespace tarvelon {

/// Where immediate drawing lands. Each frame in which it is shown it is wiped and raises `on_render`, whose handlers
/// draw on it. At any other moment there is nothing to draw on, and a draw throws `std::logic_error`.
class immediate_layer : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImmediateLayer)

public:
    explicit immediate_layer(QQuickItem* parent = nullptr);

    static immediate_layer& current();

    /// Chooses the material of the draws that follow in this frame.
    void set_pass(const quad_material& material) { m_material = material; }
    void draw_mesh_now(const triangle_mesh& mesh, const QTransform& transform = {});

    void paint(QPainter* painter) override;

    Event<> on_render;

private:
    void render();
    QTransform to_pixels() const;

    QImage m_pixels;
    quad_material m_material;
    Subscription m_frames;
};

}  // namespace tarvelon
