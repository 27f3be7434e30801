#pragma once

#include <QQuickWindow>
#include <QTimer>
#include <optional>

#include "engine/frame_loop.h"

namespace tarvelon {

/// The desktop's portrait window, which steps the game in real time. It draws with OpenGL where there is a GPU and
/// with the software renderer elsewhere. Minimising it pauses the game.
class GameWindow {
public:
    static constexpr double FramesPerSecond = 59;

    /// Without a size it is as tall as the screen comfortably allows.
    explicit GameWindow(std::optional<QSize> size);

    QQuickWindow& Window() { return _window; }

    /// Shows the window and steps `loop` until the window is closed or the application is told to quit.
    void Run(FrameLoop& loop);

private:
    /// Picks the renderer; Qt wants that done before the first window exists.
    struct RendererChoice {
        RendererChoice();
    };

    void Step(FrameLoop& loop);

    RendererChoice _renderer;
    QQuickWindow _window;
    QTimer _nextFrame;
    double _lastFrameTime = 0;
    double _nextFrameTime = 0;
};

}  // namespace tarvelon
