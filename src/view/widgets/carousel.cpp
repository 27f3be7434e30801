/*
 * Keeps a place among the pages, with fractions, and turns it into positions: each page has a
 * fixed spot in the content item, which slides by place times pitch. Drags, glides and jumps move
 * it through SetPlace, which lays out at once, while SetCurrent clamps the index and signals a
 * change. A glide runs over several frames, so a drag or a jump cancels it first.
 */
#include "view/widgets/carousel.h"

#include <QEasingCurve>

namespace tarvelon {
namespace {

constexpr double GlideSeconds = 0.3;
/// In pages: the drag that turns a page, and how far the first and last can be pulled outwards.
constexpr qreal SwipeDistance = 0.1;
constexpr qreal Overpull = 0.15;

}  // namespace

Carousel::Carousel(QQuickItem* parent) : PointerArea(parent), _content(new QQuickItem(this)) {
    SetDragAxes(Qt::Horizontal);
    setFiltersChildMouseEvents(true);
    connect(_content, &QQuickItem::childrenChanged, this, &QQuickItem::polish);
    connect(_content, &QQuickItem::visibleChildrenChanged, this, &QQuickItem::polish);
    const auto fitContent = [this] {
        _content->setSize(size());
        polish();
    };
    connect(this, &QQuickItem::widthChanged, this, fitContent);
    connect(this, &QQuickItem::heightChanged, this, fitContent);
}

void Carousel::MoveTo(int index) {
    if (!IsActiveInHierarchy()) {
        JumpTo(index);
        return;
    }
    // Glide reads the current index anew after each wait, so it may be started before the index is
    // set.
    _routines.Restart(Glide());
    SetCurrent(index);
}

void Carousel::JumpTo(int index) {
    _routines.CancelAll();
    SetCurrent(index);
    SetPlace(_currentIndex);
}

void Carousel::OnEnable() {
    SetPlace(_currentIndex);
}

void Carousel::OnBeginDrag(QPointF point) {
    _routines.CancelAll();
    // A drag can catch a glide halfway, so it goes on from the place shown. Measuring from this
    // point and not from the press keeps the pages from jumping by the start distance.
    _dragStartPlace = _place;
    _dragStartX = mapFromScene(point).x();
}

void Carousel::OnDrag(QPointF point) {
    const qreal wanted = _dragStartPlace - (mapFromScene(point).x() - _dragStartX) / Pitch();
    const qreal within = std::clamp(wanted, 0.0, std::max(0.0, PageCount() - 1.0));
    // Between the ends the second term is 0. Beyond them tanh flattens the pull: wanted -1 gives
    // 0.15 * -0.76, about -0.11.
    SetPlace(within + Overpull * std::tanh(wanted - within));
    SetCurrent(qRound(within));
}

void Carousel::OnEndDrag(QPointF) {
    const qreal moved = _place - _dragStartPlace;
    // A drag past half a page has already changed the index. One that still rounds to its start
    // turns a page from 0.1 on: 2 to 2.2 goes to 3, 2 to 2.05 goes back.
    const bool isShortSwipe = _currentIndex == qRound(_dragStartPlace) && std::abs(moved) > SwipeDistance;
    MoveTo(_currentIndex + (isShortSwipe ? (moved > 0 ? 1 : -1) : 0));
}

void Carousel::updatePolish() {
    const qreal pitch = Pitch();
    for (int index = 0; QQuickItem * page : Pages()) {
        if (page->implicitWidth() == 0 && page->size().isNull()) {
            page->setSize(size());
        }
        page->setX((width() - page->width()) / 2 + index++ * pitch);
    }
    _content->setX(-_place * pitch);
}

QQmlListProperty<QObject> Carousel::PagesForQml() {
    return _content->property("data").value<QQmlListProperty<QObject>>();
}

/// While the carousel is hidden every page is, so all are counted.
QList<QQuickItem*> Carousel::Pages() const {
    QList<QQuickItem*> pages = _content->childItems();
    pages.removeIf([this](const QQuickItem* page) {
        // A Repeater is itself a child item and would otherwise count as a page.
        return page->inherits("QQuickRepeater") || (isVisible() && !page->isVisible());
    });
    return pages;
}

qreal Carousel::Pitch() const {
    const QQuickItem* first = Pages().value(0);
    // At least 1, because OnDrag divides by it even before anything has a size.
    return std::max(1.0, (first && first->width() > 0 ? first->width() : width()) + _spacing);
}

void Carousel::SetCurrent(int index) {
    index = std::clamp(index, 0, std::max(0, PageCount() - 1));
    if (std::exchange(_currentIndex, index) != index) {
        Q_EMIT currentItemChanged(index);
    }
}

void Carousel::SetPlace(qreal place) {
    _place = place;
    updatePolish();
}

Task<> Carousel::Glide() {
    const QEasingCurve easing(QEasingCurve::OutCubic);
    const qreal from = _place;
    for (double progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += engine::DeltaTime() / GlideSeconds;
        SetPlace(std::lerp(from, _currentIndex, easing.valueForProgress(progress)));
    }
    Q_EMIT snapped(_currentIndex);
}

}  // namespace tarvelon

#include "moc_carousel.cpp"
