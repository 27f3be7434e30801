#pragma once

#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// One page of a carousel: the picture and the name of a chapter or an episode, in colour once it is open.
class ChapterUIView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Sprite, chapterBack)
    TARVELON_FIELD(Label, chapterName)
    TARVELON_PROPERTY(bool, unlocked, Unlocked, true, )

public:
    using QQuickItem::QQuickItem;

    void Init(std::string art, std::string_view nameKey);

    /// Drawing a picture is slow, so it waits until the page comes near the middle. False when it was there already.
    bool LoadArt();
    /// Begins drawing the picture behind the frames, once the page is set up as it will be shown.
    void DrawArtAhead() { _chapterBack->DrawAhead(); }

private:
    std::string _art;
};

}  // namespace tarvelon
