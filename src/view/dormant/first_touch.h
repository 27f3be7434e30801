#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

#include "engine/event.h"

namespace tarvelon {

class Stage;

/// Follows the earliest finger on the stage's window, for code that polls instead of taking events. The mouse does
/// not count. It is a child of its stage.
class FirstTouch final : public QObject {
    Q_OBJECT

public:
    /// `began` and `ended` hold for one frame. After a very short tap both do.
    struct Touch {
        int id = 0;
        QPointF position;
        bool began = true;
        bool ended = false;
    };

    explicit FirstTouch(Stage& stage);

    static std::optional<Touch> Current();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void EndFrame();

    std::optional<Touch> _touch;
    Subscription _frames;
};

}  // namespace tarvelon
