/*
 * Gives immediate drawing a surface: after each update render prepares a blank image, makes this
 * layer the current one and raises on_render. Meshes drawn by the handlers are rasterised into
 * that image, which paint later copies to the screen.
 */
#include "view/dormant/immediate_layer.h"

#include <QPainter>

#include "engine/scope_exit.h"
#include "view/behaviour.h"
#include "view/dormant/screen_helpers.h"
#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

immediate_layer*& rendering_layer() {
    struct slot {
        immediate_layer* layer = nullptr;
    };
    return engine::Singleton<slot>().layer;
}

}  // namespace

immediate_layer::immediate_layer(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_frames(engine::Loop().LateUpdated.Subscribe(this, &immediate_layer::render)) {}

immediate_layer& immediate_layer::current() {
    if (!rendering_layer()) {
        throw std::logic_error("Immediate drawing is possible only while a layer renders");
    }
    return *rendering_layer();
}

void immediate_layer::draw_mesh_now(const triangle_mesh& mesh, const QTransform& transform) {
    // Qt applies the left factor first: the mesh is placed by transform, then taken to pixels.
    rasterise(mesh, m_material, transform * to_pixels(), m_pixels);
}

void immediate_layer::paint(QPainter* painter) {
    painter->drawImage(boundingRect(), m_pixels);
}

void immediate_layer::render() {
    const QSize pixels = (size() * Stage::Current().PixelsPerUnit()).toSize();
    if (!isVisible() || pixels.isEmpty()) {
        return;
    }
    m_pixels = BlankImage(pixels);
    m_material = {};
    rendering_layer() = this;
    // Runs on every way out, so that current throws again once the handlers are done. A handler's
    // exception is logged, and what was drawn before it still appears.
    const ScopeExit done([] { rendering_layer() = nullptr; });
    RunGuarded([this] { on_render.Raise(); });
    update();
}

QTransform immediate_layer::to_pixels() const {
    if (!m_material.use_camera_transform) {
        // Maps -1 to 1 onto the whole image: at 200 pixels wide, x = 0 becomes (0 + 1) * 100 =
        // 100.
        return QTransform::fromScale(m_pixels.width() / 2.0, m_pixels.height() / 2.0).translate(1, 1);
    }
    // From world to window, from there to this item's own units, and last to pixels of the image.
    return helpers::world_space().itemTransform(nullptr, nullptr) * itemTransform(nullptr, nullptr).inverted() *
           QTransform::fromScale(m_pixels.width() / width(), m_pixels.height() / height());
}

}  // namespace tarvelon

#include "moc_immediate_layer.cpp"
