// The floor that the benchmarks hold the game against: the least that a Qt Quick program can be.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argumentCount, char** arguments) {
    const QGuiApplication application(argumentCount, arguments);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick; Window { width: 540; height: 960; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(qml.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     [] { std::fputs("The first frame is drawn\n", stderr); });
    return QGuiApplication::exec();
}
