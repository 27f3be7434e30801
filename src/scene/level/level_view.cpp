/*
 * Builds the actor controllers of level and hero once their children are complete, and finds
 * cut-scene actors by path.
 */
#include "scene/level/level_view.h"

namespace tarvelon {

CutSceneActor* LevelView::FindSubActor(std::string_view path) const {
    const QObject* holder = this;
    QObject* found = nullptr;
    for (const QString& name : ToQString(path).split(u'/')) {
        // After a missing step the holder is null, and the remaining steps stay null instead of
        // starting again from the root.
        holder = found = holder ? holder->findChild<QQuickItem*>(name) : nullptr;
    }
    return qobject_cast<CutSceneActor*>(found);
}

void LevelView::componentComplete() {
    CutSceneActor::componentComplete();
    _actors.emplace(*this);
}

HeroView::HeroView(QQuickItem* parent) : CutSceneActor(parent), _prayer(new HeroScenePrayer(this)) {}

void HeroView::componentComplete() {
    CutSceneActor::componentComplete();
    _character.emplace(*this);
    // Needs the base call above, which may be what finds this Animator.
    _prayer->Assign(Animator(), _prayingStates, _idleStates);
}

}  // namespace tarvelon

#include "moc_level_view.cpp"
