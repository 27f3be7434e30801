#pragma once

#include <QPointer>
#include <QQmlError>
#include <QQuickItem>
#include <functional>
#include <memory>

#include "engine/container.h"
#include "engine/event.h"
#include "view/i_asset_locator.h"

namespace tarvelon {

class AnimationClock;
class ArtLibrary;

/// What a window shows of the game: a portrait canvas, scaled and centred, that holds one scene and an overlay which
/// outlives scenes. It runs Qt's animations on the engine's clock. One exists at a time, inside the life of the
/// engine and of the window, which must use the basic render loop.
class Stage final : public QObject {
    Q_OBJECT

public:
    /// The canvas is this large on a 9:16 screen, and wider or taller on others.
    static constexpr QSizeF DesignSize{1080, 1920};

    /// While one lives, QML warnings are kept for it instead of being logged as errors.
    class WarningTrap {
    public:
        WarningTrap();
        WarningTrap(const WarningTrap&) = delete;
        ~WarningTrap();
        const QList<QQmlError>& Caught() const { return _caught; }

    private:
        QList<QQmlError> _caught;
        QList<QQmlError>* _outer;
    };

    Stage(QQuickWindow& window, const IAssetLocator& assets);
    ~Stage() override;

    static Stage& Current();

    /// Replaces the scene. `install` runs when the new one exists but before it is injected, so that it can bind the
    /// scene's own components in `services`, which from now on injects every template. Throws TemplateError.
    QQuickItem* LoadScene(std::string_view reference, Container& services,
                          const std::function<void(QQuickItem& scene)>& install = {});
    /// Destroys the scene, and injects from the engine's ports again.
    void UnloadScene();
    /// Destroys the scene and all that is on the overlay.
    void Clear();

    QQuickItem* Canvas() const { return _canvas; }
    QQuickItem* Scene() const { return _scene; }
    QQuickItem* Overlay() const { return _overlay; }
    QQuickWindow& Window() const { return _window; }

    Container& Services() const { return *_services; }
    void SetServices(Container& services) { _services = &services; }

    QQmlEngine& Qml() const { return *_qml; }
    const IAssetLocator& Assets() const { return _assets; }
    ArtLibrary& Drawings() const { return *_drawings; }
    /// Forgets what was found and not found, after a bundle has been mounted.
    void ForgetAssets();

    /// Device pixels to a design unit.
    qreal PixelsPerUnit() const;
    /// Where the mouse or the finger last was, in the window's coordinates.
    QPointF PointerPosition() const { return _pointer; }

Q_SIGNALS:
    void languageChanged();
    void assetsChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitToWindow();
    void OnWarnings(const QList<QQmlError>& warnings);
    void EndFrame();

    QQuickWindow& _window;
    const IAssetLocator& _assets;
    Container* _services;
    std::unique_ptr<AnimationClock> _clock;
    std::unique_ptr<ArtLibrary> _drawings;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickItem> _frame;
    QQuickItem* _canvas;
    QQuickItem* _overlay;
    QPointer<QQuickItem> _scene;
    QList<QQmlError>* _trappedWarnings = nullptr;
    QPointF _pointer;
    double _nextSharpening = 0;
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
