#pragma once

#include "ui/kit/gauge.h"
#include "ui/main_screen/hud_section.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The holiness badge: the level, the way to the next, and a mark while a level's reward waits. It also announces
/// each new level.
class HolinessUIController : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(QQuickItem, holinessRoot)
    TARVELON_FIELD(Button, holinessButton)
    TARVELON_FIELD(Gauge, holinessFill)
    TARVELON_FIELD(Label, holinessLevel)
    TARVELON_FIELD(Animator, animator)
    TARVELON_FIELD(QQuickItem, activeCounter)
    TARVELON_TEXT(levelUpSoundId, {})

public:
    void Refresh() override;

protected:
    void Awake() override;

private:
    void OnCharacterProgressUpdated(bool characterLeveledUp);
    Task<> AnnounceLevel();
    void Redraw();
    void ShowRewardsWaiting();

    TaskScope _announcement;
};

}  // namespace tarvelon
