/*
 * Places the hand on a point of its target and plays the chosen tap animation. Show ends with an
 * Update, so the hand is in place at once.
 */
#include "ui/tutorials/tutorial_hint_view.h"

namespace tarvelon {

void TutorialHintView::Show(Target target, Direction direction, bool withTapRound, std::string_view hintKey,
                            std::string_view animatorState) {
    _target = std::move(target);
    setVisible(true);
    SetDirection(direction);
    _tapRound->setVisible(withTapRound);
    _hintText->setVisible(!hintKey.empty());
    _hintText->SetKey(hintKey);
    SetAnimatorState(animatorState);
    Update();
}

void TutorialHintView::SetDirection(Direction direction) {
    _direction = direction;
    Q_EMIT directionChanged();
}

void TutorialHintView::SetAnimatorState(std::string_view animatorState) {
    _animator->Play(animatorState.empty() ? ShortTapAnimation : animatorState);
}

void TutorialHintView::Update() {
    const QQuickItem* item = _target.item;
    // Only the root is hidden here, so IsShowed stays true while the target is blocked. For a
    // target of 200 by 80, the default shares give the point (100, 40), mapped into this view.
    _root->setVisible(item && item->isVisible() && item->isEnabled());
    if (item) {
        _root->setPosition(item->mapToItem(this, {item->width() * _target.at.x(), item->height() * _target.at.y()}));
    }
}

}  // namespace tarvelon

#include "moc_tutorial_hint_view.cpp"
