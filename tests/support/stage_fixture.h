#pragma once

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>

#include "support/test_application.h"
#include "support/test_engine.h"
#include "view/headless_host.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {

/// An engine and a headless stage at half the design size, with the assets of content/. A fixture that owns services
/// calls `stage.Clear()` in its destructor, so that no behaviour outlives them.
class StageFixture : public testing::Test, public TestEngine {
public:
    StageFixture() : _layout(engine::Loop().FrameEnded.Subscribe(&host, &HeadlessHost::Polish)) {
        stage.SetServices(services);
    }

    /// Shows a template written in the test, with QtQuick and the linked modules of `imports` imported.
    template <class T = QQuickItem>
    T* Show(std::string_view qml, std::string_view imports = "") {
        const std::string text = fmt::format("import QtQuick; import Tarvelon.View; {}\n{}", imports, qml);
        QQmlComponent component(&stage.Qml());
        component.setData(QByteArray::fromStdString(text), assets.Locate("written_in_test.qml"));
        T* shown = Spawn<T>(&component, stage.Canvas());
        host.Polish();
        return shown;
    }

    /// The object with this id in the file that `root` was made from.
    template <class T = QQuickItem>
    static T* ById(const QObject* root, const char* id) {
        return qobject_cast<T*>(qmlContext(root)->objectForName(QString::fromLatin1(id)));
    }

    static QPointF Middle(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()); }

    void Tap(QPointF point) {
        host.Press(point);
        Step();
        host.Release(point);
        Step();
    }

    void Tap(const QQuickItem* item) { Tap(Middle(item)); }

    void Drag(QPointF from, QPointF to) {
        constexpr int Moves = 10;
        host.Press(from);
        for (int move = 1; move <= Moves; ++move) {
            Step();
            host.Move(from + (to - from) * move / Moves);
        }
        host.Release(to);
        Step();
    }

private:
    TestApplication _application;

public:
    Container services{&Ports()};
    FolderAssets assets{QUrl::fromLocalFile(QString::fromStdString((SourceDir() / "content/").string()))};
    HeadlessHost host{QSize(540, 960)};
    Stage stage{host.Window(), assets};

private:
    Subscription _layout;
};

}  // namespace tarvelon
