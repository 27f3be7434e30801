#include "platform/desktop/game_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <ctime>
#include <utility>

#include "engine/numbers.h"

namespace tarvelon {
namespace {

constexpr QSize PortraitShape(1080, 1920);
constexpr QSize SmallestSize(180, 180);
constexpr double ShareOfScreen = 0.9;

/// Seconds on a clock that nobody can set, and that runs on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / std::nano::den;
}

bool HasGpu() {
    // Asking OpenGL costs a quarter of a second where it is emulated, so look for a device first.
    if (QDir("/dev").entryList({"dri", "nvidia*", "dxg"}, QDir::AllEntries | QDir::System).isEmpty()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return false;
    }
    // NOLINTNEXTLINE(*-reinterpret-cast): OpenGL's text is unsigned bytes
    const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

QSize ComfortableSize(const QScreen& screen) {
    return PortraitShape.scaled(screen.availableSize() * ShareOfScreen, Qt::KeepAspectRatio);
}

}  // namespace

GameWindow::RendererChoice::RendererChoice() {
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !HasGpu()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

GameWindow::GameWindow(std::optional<QSize> size) {
    _window.setTitle("Tarvelon");
    _window.setMinimumSize(SmallestSize);
    _window.resize(size.value_or(ComfortableSize(*_window.screen())));
    _nextFrame.setTimerType(Qt::PreciseTimer);
    _nextFrame.setSingleShot(true);
}

void GameWindow::Run(FrameLoop& loop) {
    const QObject untilReturn;
    QObject::connect(&_nextFrame, &QTimer::timeout, &untilReturn, [&] { Step(loop); });
    QObject::connect(&_window, &QWindow::activeChanged, &untilReturn, [&] { loop.SetFocus(_window.isActive()); });
    QObject::connect(&_window, &QWindow::windowStateChanged, &untilReturn, [&](Qt::WindowState state) {
        loop.SetPaused(state == Qt::WindowMinimized);
        _nextFrame.start(0);
    });
    _window.show();
    _lastFrameTime = SecondsSinceBoot();
    _nextFrame.start(0);
    QGuiApplication::exec();
}

void GameWindow::Step(FrameLoop& loop) {
    if (loop.IsPaused()) {
        return;
    }
    const double now = SecondsSinceBoot();
    loop.Step(now - std::exchange(_lastFrameTime, now));
    // Frames keep to a schedule, so that the timer's whole milliseconds do not add up; a late one is not made up for.
    _nextFrameTime = std::max(_nextFrameTime + 1 / FramesPerSecond, now);
    _nextFrame.start(std::max(0, RoundToInt((_nextFrameTime - SecondsSinceBoot()) * std::milli::den)));
}

}  // namespace tarvelon
