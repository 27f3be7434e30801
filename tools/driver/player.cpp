/*
 * Carries out taps, drags and typing as pointer and key events, with simulated time passing
 * between them. A target given by name goes through `Reach`, which looks it up, swipes lists until
 * it is in view, waits for it to hold still and picks a point where a press arrives; `TapAt` and
 * `DragBetween` then send the events. Frames run during all of this and can change the screen, so
 * names are looked up again after waiting. The waits are bounded, and a target that stays out of
 * reach ends in a `StepFailure`.
 */
#include "driver/player.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "view/drawing/label.h"
#include "view/templates.h"
#include "view/widgets/carousel.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {
namespace {

constexpr double PatienceSeconds = 1;
constexpr int MovesInADrag = 12;
constexpr double RestBeforeLettingGo = 0.16;
constexpr double GlideSeconds = 0.4;
constexpr qreal SteadyPixelsPerFrame = 2;
constexpr int MostSwipes = 60;
/// Of a list's size: how far a swipe goes to either side of its middle.
constexpr qreal SwipeReach = 0.35;

QRectF AreaOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

/// Half of the swipe that brings `point` nearer to the middle of `list`; null when it is in view along that axis.
QPointF SwipeFor(const QQuickItem& list, QPointF point) {
    const QRectF area = AreaOf(list);
    // The content follows the finger, so a point below the list needs an upward swipe. For a list
    // 400 high the result is -140, and the finger goes from 140 below the middle to 140 above it.
    if (qobject_cast<const ScrollView*>(&list) && (point.y() < area.top() || point.y() > area.bottom())) {
        return {0, area.height() * (point.y() < area.top() ? SwipeReach : -SwipeReach)};
    }
    // Only the part of a carousel that lies on the canvas counts, both for what is in view and for
    // the length of the swipe.
    const QRectF shown = area & AreaOf(*Stage::Current().Canvas());
    if (qobject_cast<const Carousel*>(&list) && (point.x() < shown.left() || point.x() > shown.right())) {
        return {shown.width() * (point.x() < shown.left() ? SwipeReach : -SwipeReach), 0};
    }
    return {};
}

std::optional<QPointF> PointOnLink(const Label& label, std::string_view address) {
    // Half a letter's size: a sum of such steps is exact, so the points are the same in every run.
    const qreal stride = label.Size() / 2.0;
    for (qreal y = 0; y < label.height(); y += stride) {     // NOLINT(clang-analyzer-security.FloatLoopCounter)
        for (qreal x = 0; x < label.width(); x += stride) {  // NOLINT(clang-analyzer-security.FloatLoopCounter)
            // Two hits a step apart are required and the point between them is taken, which keeps
            // it off the link's edge. With a size of 20, hits at (40, 10) and (30, 5) give (35,
            // 7.5).
            if (label.LinkAt({x, y}) == address && label.LinkAt({x - stride, y - stride / 2}) == address) {
                return label.mapToScene({x - stride / 2, y - stride / 4});
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void Player::Tap(std::string_view name, double seconds) {
    TapAt(Reach(name), seconds);
}

bool Player::TryTap(QQuickItem* item, double seconds) {
    const auto point = TryReach(item);
    if (point) {
        TapAt(*point, seconds);
    }
    return point.has_value();
}

void Player::TapAt(QPointF point, double seconds) {
    // Looking comes before the press, so a look that throws leaves no finger on the screen.
    if (_lookBeforeTap) {
        _lookBeforeTap();
    }
    _simulation.Host().Press(point);
    // A tap of zero seconds still lasts one frame, so the game gets to see the finger down. The
    // frame after the release lets it respond before the next step.
    _simulation.Wait(std::max(seconds, Simulation::FrameSeconds));
    _simulation.Host().Release(point);
    _simulation.Frame();
}

void Player::FollowLink(std::string_view address) {
    QQuickItem* const window = screen::TopWindow();
    for (const Label* label : FindAll<Label>(window ? window : Stage::Current().Canvas())) {
        if (const auto point = items::IsShown(label) ? PointOnLink(*label, address) : std::nullopt) {
            TapAt(*point);
            return;
        }
    }
    throw StepFailure("no text links to {}", address);
}

void Player::Drag(std::string_view from, std::string_view to) {
    const QPointF start = Reach(from);
    // Looked up only after `Reach`, whose swipes may have moved it. The target has to be shown but
    // may be covered, as it receives no press of its own.
    const QQuickItem* const target = screen::Find(to);
    if (!items::IsShown(target)) {
        throw StepFailure("{} is not on the screen", to);
    }
    DragBetween(start, items::CentreOf(*target));
}

void Player::DragBetween(QPointF from, QPointF to) {
    HeadlessHost& host = _simulation.Host();
    host.Press(from);
    // A drag of 120 pixels moves 10 at a time, with a frame before each move; the twelfth lands
    // exactly on `to`.
    for (int move = 1; move <= MovesInADrag; ++move) {
        _simulation.Frame();
        host.Move(from + (to - from) * move / MovesInADrag);
    }
    _simulation.Wait(RestBeforeLettingGo);
    host.Release(to);
    _simulation.Frame();
}

void Player::Hold(double seconds) {
    if (!_simulation.WaitUntil([] { return screen::PointOnScene().has_value(); }, PatienceSeconds)) {
        throw StepFailure("the scene is covered");
    }
    // No frame has run since the wait ended, so the scene still has a free point.
    TapAt(*screen::PointOnScene(), seconds);
}

void Player::ObeyHint(double seconds) {
    // Searches anew on each call, so no pointer to the hand is kept across frames.
    const auto fingertip = [] { return items::Find({Stage::Current().Canvas()}, "fingertip"); };
    if (!_simulation.WaitUntil([&] { return items::IsShown(fingertip()); }, PatienceSeconds)) {
        throw StepFailure("no hint is shown");
    }
    WaitUntilSteady(fingertip());
    TapAt(items::CentreOf(*fingertip()), seconds);
}

void Player::Type(std::string_view name, std::string_view text) {
    Tap(name);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    // One key event carries the whole text and replaces what the event before it selected.
    QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQString(text));
    // The keys go to whatever holds the focus after the tap, which need not be the item that was
    // named.
    QQuickItem* const field = Stage::Current().Window().contentItem()->scopedFocusItem();
    if (!field) {
        throw StepFailure("{} takes no text", name);
    }
    QCoreApplication::sendEvent(field, &selectAll);
    QCoreApplication::sendEvent(field, &typing);
    _simulation.Frame();
}

QPointF Player::Reach(std::string_view name) {
    std::optional<QPointF> point;
    // The name is looked up on each try, so an item that appears late, or is replaced meanwhile,
    // is still found. `TryReach` lets time pass itself while it swipes and settles.
    if (_simulation.WaitUntil([&] { return (point = TryReach(screen::Find(name))).has_value(); }, PatienceSeconds)) {
        return *point;
    }
    const QQuickItem* const item = screen::Find(name);
    if (!items::IsShown(item)) {
        throw StepFailure("{} is {}", name, item ? "hidden" : "not on the screen");
    }
    // The culprit is looked for at the centre only, though `ReachablePoint` has tried other points
    // as well.
    const auto hits = HitTest(items::CentreOf(*item));
    throw StepFailure("{} is covered by {}", name,
                      hits.empty() ? "nothing that takes a press" : TypeName(*hits.front()));
}

std::optional<QPointF> Player::TryReach(const QPointer<QQuickItem>& item) {
    // Swiping ends when the item is in view, when no list can bring it nearer, or after 60 swipes.
    // The frames in between may delete the item; the `QPointer` is then null, which counts as not
    // shown.
    for (int swipes = 0; swipes < MostSwipes && items::IsShown(item) && ScrollTowards(*item); ++swipes) {
        _simulation.Wait(GlideSeconds);
    }
    WaitUntilSteady(item);
    return items::IsShown(item) ? items::ReachablePoint(*item) : std::nullopt;
}

/// A button in a window that is still popping up would be gone from under the finger by the release.
void Player::WaitUntilSteady(const QPointer<QQuickItem>& item) {
    // Two readings are needed, so the first check of a reachable item fails. A shift of (1, 0.5)
    // between checks passes, one of (2, 0) does not. A hidden or covered item counts as steady,
    // since there is nothing to wait for, and an item still moving after `GlideSeconds` is let
    // through.
    std::optional<QPointF> before;
    const auto isSteady = [&] {
        if (!items::IsShown(item) || !items::ReachablePoint(*item)) {
            return true;
        }
        const QPointF now = AreaOf(*item).topLeft();
        const auto earlier = std::exchange(before, now);
        return earlier && (now - *earlier).manhattanLength() < SteadyPixelsPerFrame;
    };
    _simulation.WaitUntil(isSteady, GlideSeconds);
}

/// Swipes once on the outermost list that hides the item; false when there is none, or it is covered itself.
bool Player::ScrollTowards(const QQuickItem& item) {
    QQuickItem* hiding = nullptr;
    // The walk goes on to the root, so the last match is the outermost list. It has to move first,
    // because an inner list may itself be out of view.
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!SwipeFor(*above, items::CentreOf(item)).isNull()) {
            hiding = above;
        }
    }
    if (!hiding || !items::ReachablePoint(*hiding)) {
        return false;
    }
    const QPointF reach = SwipeFor(*hiding, items::CentreOf(item));
    DragBetween(items::CentreOf(*hiding) - reach, items::CentreOf(*hiding) + reach);
    return true;
}

}  // namespace tarvelon
