#pragma once

#include "view/widgets/pointer_area.h"

namespace tarvelon {

/// Pages side by side, of which one rests in the middle. A drag moves them, and they snap to the nearest page, or to
/// the next after a short swipe. The pages are the visible items declared in it or put under `Content()`; it sets
/// their x, and gives a page without a size its own. It does not clip unless told to.
class Carousel : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "pages")
    Q_PROPERTY(QQmlListProperty<QObject> pages READ PagesForQml CONSTANT)
    Q_PROPERTY(QQuickItem* content READ Content CONSTANT)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentItemChanged)
    TARVELON_PROPERTY(qreal, spacing, Spacing, 0, polish())

public:
    explicit Carousel(QQuickItem* parent = nullptr);

    QQuickItem* Content() const { return _content; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    int CurrentIndex() const { return _currentIndex; }
    bool IsMoving() const { return IsDragging() || _routines.IsBusy(); }

    /// Glides to a page, which is the current one from now on.
    Q_INVOKABLE void MoveTo(int index);
    Q_INVOKABLE void JumpTo(int index);
    Q_INVOKABLE void Next() { MoveTo(_currentIndex + 1); }
    Q_INVOKABLE void Previous() { MoveTo(_currentIndex - 1); }

Q_SIGNALS:
    void currentItemChanged(int index);
    /// It has come to rest on a page.
    void snapped(int index);

protected:
    void OnEnable() override;
    void OnBeginDrag(QPointF point) override;
    void OnDrag(QPointF point) override;
    void OnEndDrag(QPointF point) override;
    void updatePolish() override;

private:
    QQmlListProperty<QObject> PagesForQml();
    QList<QQuickItem*> Pages() const;
    qreal Pitch() const;
    void SetCurrent(int index);
    void SetPlace(qreal place);
    Task<> Glide();

    QQuickItem* _content;
    int _currentIndex = 0;
    qreal _place = 0;  ///< The page in the middle, with fractions.
    qreal _dragStartPlace = 0;
    qreal _dragStartX = 0;
};

}  // namespace tarvelon
