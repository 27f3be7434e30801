#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "driver/simulation.h"

namespace tarvelon {

/// A finger on the screen. Everything here goes through pointer events and takes the time that it takes.
/// What cannot be done throws `StepFailure`.
class Player {
public:
    explicit Player(Simulation& simulation) : _simulation(simulation) {}

    Simulation& World() { return _simulation; }

    /// `look` is called before every tap from then on, on what the finger is about to touch.
    void LookBeforeEachTap(std::function<void()> look) { _lookBeforeTap = std::move(look); }

    /// Scrolls to the item and presses it for `seconds`. Gives it a moment to appear, as a player would.
    void Tap(std::string_view name, double seconds = 0);
    /// The same for an item at hand; false, with nothing pressed, when it is null, hidden or covered.
    bool TryTap(QQuickItem* item, double seconds = 0);
    void TapAt(QPointF point, double seconds = 0);
    /// Taps the link with this address in a text of the top window.
    void FollowLink(std::string_view address);

    void Drag(std::string_view from, std::string_view to);
    /// Comes to rest before it lets go, so that nothing is flung.
    void DragBetween(QPointF from, QPointF to);

    /// Holds a finger on the scene.
    void Hold(double seconds);

    /// Presses for `seconds` where the tutorial's hand points, whatever is there.
    void ObeyHint(double seconds);

    /// Taps a text field and types over what it holds.
    void Type(std::string_view name, std::string_view text);

private:
    QPointF Reach(std::string_view name);
    std::optional<QPointF> TryReach(const QPointer<QQuickItem>& item);
    void WaitUntilSteady(const QPointer<QQuickItem>& item);
    bool ScrollTowards(const QQuickItem& item);

    Simulation& _simulation;
    std::function<void()> _lookBeforeTap;
};

}  // namespace tarvelon
