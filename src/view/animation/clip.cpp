/*
 * Measures, starts and stops a clip's animation by property and method name, and passes its end on
 * as the clip's own signal. Without an animation the length is 0, and starting or stopping does
 * nothing.
 */
#include "view/animation/clip.h"

#include <QQmlListReference>

namespace tarvelon {
namespace {

// Qt Quick's animation classes are private, so they are reached through their properties.
constexpr int Endless = -1;

int PassMilliseconds(QObject& animation) {
    const QQmlListReference parts(&animation, "animations");
    if (!parts.isValid()) {
        return animation.property("duration").toInt();
    }
    const bool isSequence = animation.inherits("QQuickSequentialAnimation");
    int total = 0;
    for (qsizetype i = 0; i < parts.count(); ++i) {
        // An endless part, with -1 loops, counts as one pass. Parts of 200 ms played twice and 300
        // ms once make 700 in a sequence and 400 side by side.
        const int part = PassMilliseconds(*parts.at(i)) * std::max(1, parts.at(i)->property("loops").toInt());
        total = isSequence ? total + part : std::max(total, part);
    }
    return total;
}

}  // namespace

double Clip::Length() const {
    return _animation ? PassMilliseconds(*_animation) / 1000.0 : 0;
}

bool Clip::CanBeTriggeredFrom(std::string_view state) const {
    return _from.empty() || std::ranges::find(_from, state) != _from.end();
}

void Clip::Run() {
    if (!_animation) {
        return;
    }
    // A clip may run many times, and a second connection would report each end twice.
    connect(_animation, SIGNAL(finished()), this, SIGNAL(finished()), Qt::UniqueConnection);
    if (_loop) {
        _animation->setProperty("loops", Endless);
    }
    QMetaObject::invokeMethod(_animation, "start");
}

void Clip::Halt() {
    // Qt reports a stopped loop as finished.
    const QSignalBlocker silence(this);
    if (_animation) {
        QMetaObject::invokeMethod(_animation, "stop");
    }
}

}  // namespace tarvelon

#include "moc_clip.cpp"
