#pragma once

#include <QQmlEngine>

#include "view/fields.h"

namespace tarvelon {

/// A named state of an Animator, and the one Qt Quick animation that plays in it. Without one it is a pose that
/// lasts until something else is played.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "animation")
    Q_PROPERTY(QObject* animation MEMBER _animation)
    TARVELON_TEXT_PROPERTY(name, Name, )
    TARVELON_PROPERTY(bool, loop, Loop, false, )
    /// The state that follows when this one has played to its end.
    TARVELON_TEXT_PROPERTY(next, Next, )
    /// The trigger that leads here: from any state, or only from those in `from`, for which it then waits.
    TARVELON_TEXT_PROPERTY(trigger, Trigger, )
    TARVELON_TEXTS(from)
    /// "Flag" leads here when that flag is set, and "!Flag" when it is cleared.
    TARVELON_TEXT_PROPERTY(when, When, )

public:
    using QObject::QObject;

    /// Seconds for one pass.
    double Length() const;
    bool CanBeTriggeredFrom(std::string_view state) const;

    void Run();
    void Halt();

Q_SIGNALS:
    void finished();

private:
    QObject* _animation = nullptr;
};

}  // namespace tarvelon
