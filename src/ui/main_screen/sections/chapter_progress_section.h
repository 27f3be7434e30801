#pragma once

#include "ui/kit/gauge.h"
#include "ui/main_screen/hud_section.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The campaign's name and how much of its chapter is done. Only campaigns have chapters.
class ChapterProgressSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(QQuickItem, chapterProgressRoot)
    TARVELON_FIELD(Label, campaignName)
    TARVELON_FIELD(Label, chapterNumber)
    TARVELON_FIELD(Gauge, chapterProgressFill)
    TARVELON_FIELD(Label, chapterProgressText)
    TARVELON_FIELD(QQuickItem, chapterProgressCompleated)
    TARVELON_FIELD(Animator, chapterAnimator)

public:
    void Refresh() override;

protected:
    void Awake() override;

private:
    void UpdateChapterProgress();
};

}  // namespace tarvelon
