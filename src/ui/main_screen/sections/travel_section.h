#pragma once

#include "ui/main_screen/hud_section.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The ways to other places: the chapters, the extra episodes, and home from those.
class TravelSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, chaptersBtn)
    TARVELON_FIELD(Button, extraEpisodesBtn)
    TARVELON_FIELD(Button, extraEpisodesBackBtn)
    TARVELON_FIELD(QQuickItem, extraEpisodeNotificationBubble)

public:
    static constexpr int ShowExtraEpisodesButtonFromChapterIndex = 1;

    void Refresh() override;

protected:
    void Awake() override;

private:
    bool ExtraEpisodesButtonAvailable() const;
    void OnChaptersButtonClick();
    void OnActiveWorldChanged();
};

}  // namespace tarvelon
