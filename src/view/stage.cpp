/*
 * Shows the game in a window: it fits a scaled frame into it, swaps the scenes on the canvas
 * inside and sorts QML warnings into a trap or the log. Templates reach it through Current() for
 * the QML engine, the assets and the services. The engine's FrameEnded event drives EndFrame,
 * which deletes destroyed items and sharpens pictures from time to time. The old scene has to be
 * gone before the services change, and a new one is shown only after its injection.
 */
#include "view/stage.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ports/i_strings.h"
#include "view/animation/animation_clock.h"
#include "view/dormant/first_touch.h"
#include "view/drawing/art_library.h"
#include "view/drawing/easel.h"
#include "view/drawing/picture.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr qreal WidestShape = 3.0 / 4.0;
constexpr qreal TallestShape = 21.0 / 9.0;
constexpr double SharpeningPeriod = 0.2;
constexpr QColor MarginColor(0x2A, 0x21, 0x57);

Stage* current = nullptr;  // NOLINT(*-avoid-non-const-global-variables): the one stage of the process

std::unique_ptr<QQmlEngine> CreateQmlEngine() {
    // The game writes nothing outside its data folder.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    auto qml = std::make_unique<QQmlEngine>();
    qml->addImportPath(QStringLiteral("qrc:/qml"));
    // Warnings then arrive through the engine's signal alone, where OnWarnings can trap them.
    qml->setOutputWarningsToStandardError(false);
    return qml;
}

// Delivers only the deletions that deleteLater has posted, for any receiver; other posted events
// stay queued.
void DeleteDestroyed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A hidden child is passed over together with everything below it.
void Sharpen(QQuickItem& item) {
    if (Picture* picture = Picture::Of(item)) {
        picture->KeepSharp();
    }
    for (const auto children = item.childItems(); QQuickItem * child : children) {
        if (child->isVisible()) {
            Sharpen(*child);
        }
    }
}

}  // namespace

// Traps nest: each keeps the one before it and puts it back, so they must end in reverse order. A
// warning goes to the innermost alone.
Stage::WarningTrap::WarningTrap() : _outer(std::exchange(Current()._trappedWarnings, &_caught)) {}

Stage::WarningTrap::~WarningTrap() {
    Current()._trappedWarnings = _outer;
}

// The overlay is created after the canvas, and later siblings are drawn above earlier ones, so it
// covers the scene.
Stage::Stage(QQuickWindow& window, const IAssetLocator& assets)
    : _window(window),
      _assets(assets),
      _services(&Engine::Current().Ports()),
      _clock(std::make_unique<AnimationClock>(engine::Loop())),
      _drawings(std::make_unique<ArtLibrary>(assets)),
      _qml(CreateQmlEngine()),
      _frame(std::make_unique<QQuickItem>()),
      _canvas(new QQuickItem(_frame.get())),
      _overlay(new QQuickItem(_frame.get())) {
    current = this;
    _frame->setTransformOrigin(QQuickItem::TopLeft);
    _frame->setParentItem(window.contentItem());
    window.setColor(MarginColor);
    window.installEventFilter(this);
    new FirstTouch(*this);
    // The signals below report later changes only, so the present size needs a call of its own.
    FitToWindow();

    connect(&window, &QWindow::widthChanged, this, &Stage::FitToWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitToWindow);
    // With the basic render loop this runs on the same thread, just before the scene graph copies
    // the items, so the redrawn pictures are part of that very frame.
    connect(&window, &QQuickWindow::beforeSynchronizing, this, [this] { RasteriseStalePictures(*_frame); });
    connect(_qml.get(), &QQmlEngine::warnings, this, &Stage::OnWarnings);
    _subscriptions += engine::Loop().FrameEnded.Subscribe(this, &Stage::EndFrame);
    _subscriptions += engine::Port<IStrings>().SelectedLocaleChanged.Subscribe(this, &Stage::languageChanged);
}

// The items go while Current() still answers, as their destruction may need it.
Stage::~Stage() {
    Clear();
    _frame.reset();
    current = nullptr;
}

Stage& Stage::Current() {
    Q_ASSERT(current);
    return *current;
}

// UnloadScene resets _services, so the new container is set after it. It must live until the scene
// is unloaded. If Create throws, _scene stays null and the given container stays in use.
QQuickItem* Stage::LoadScene(std::string_view reference, Container& services,
                             const std::function<void(QQuickItem&)>& install) {
    UnloadScene();
    _services = &services;
    _scene = TemplateSource(reference).Create(_canvas, QQuickItem::staticMetaObject);
    _scene->setSize(_canvas->size());
    if (install) {
        install(*_scene);
    }
    InjectTree(*_scene);
    _scene->setVisible(true);
    return _scene;
}

void Stage::UnloadScene() {
    std::ranges::for_each(_canvas->childItems(), Destroy);
    // Delete the old scene's items now, while the services they were injected with still exist.
    DeleteDestroyed();
    _scene = nullptr;
    _services = &Engine::Current().Ports();
}

// Destroy only posts a deletion. UnloadScene delivers those of the overlay along with the scene's,
// so it comes last.
void Stage::Clear() {
    std::ranges::for_each(_overlay->childItems(), Destroy);
    UnloadScene();
}

// The caches are emptied before the signal, so that whoever answers it looks the assets up anew.
void Stage::ForgetAssets() {
    _drawings->ForgetPaths();
    _qml->trimComponentCache();
    Q_EMIT assetsChanged();
}

qreal Stage::PixelsPerUnit() const {
    return _frame->scale() * _window.effectiveDevicePixelRatio();
}

// Only watches: returning false lets the event go on. With several fingers the first point counts.
bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->isPointerEvent()) {
        if (const auto& points = static_cast<QPointerEvent*>(event)->points(); !points.empty()) {
            _pointer = points.front().scenePosition();
        }
    }
    return false;
}

void Stage::FitToWindow() {
    const QSize whole = _window.size().expandedTo({1, 1});
    // A window of 1920 by 1080 shows 810 by 1080 with a margin of 555 on each side. The scale is
    // the smaller of 0.75 and 0.5625, so the layers measure 1440 by 1920 units.
    const QSize shown = whole.boundedTo({qCeil(whole.height() * WidestShape), qCeil(whole.width() * TallestShape)});
    // The scene graph keeps floats. With the very same scale here, an image is copied to the screen, not resampled.
    const auto scale =
        static_cast<float>(std::min(shown.width() / DesignSize.width(), shown.height() / DesignSize.height()));
    _frame->setScale(scale);
    _frame->setPosition(QPoint((whole.width() - shown.width()) / 2, (whole.height() - shown.height()) / 2));
    _frame->setClip(shown != whole);
    for (QQuickItem* layer : {_frame.get(), _canvas, _overlay, _scene.get()}) {
        if (layer) {
            layer->setSize(QSizeF(shown) / scale);
        }
    }
}

void Stage::OnWarnings(const QList<QQmlError>& warnings) {
    if (_trappedWarnings) {
        *_trappedWarnings += warnings;
        return;
    }
    for (const QQmlError& warning : warnings) {
        log::Error(warning.toString().toStdString());
    }
}

void Stage::EndFrame() {
    DeleteDestroyed();
    if (engine::UnscaledTime() >= _nextSharpening) {
        // Counted from now and not from the missed moment, so a long frame is not followed by a
        // burst of sharpening.
        _nextSharpening = engine::UnscaledTime() + SharpeningPeriod;
        Sharpen(*_frame);
    }
}

}  // namespace tarvelon

#include "moc_stage.cpp"
