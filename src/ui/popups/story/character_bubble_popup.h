#pragma once

#include "scene/cutscenes/i_speech_bubble.h"
#include "ui_framework/windows/base_popup.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// What someone says in a cut-scene: a name, the words, and a tail towards the speaker. It grows with the words.
/// A tap beside it reads on, as its button does, for closing it would leave the cut-scene waiting.
class CharacterBubblePopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, characterName)
    TARVELON_FIELD(Label, bubbleText)
    TARVELON_FIELD(Button, nextButton)
    TARVELON_FIELD(QQuickItem, leftBubbleStart)
    TARVELON_FIELD(QQuickItem, rightBubbleStart)
    TARVELON_FIELD(QQuickItem, body)
    TARVELON_FIELD(Animator, animator)
    TARVELON_VALUE(int, minBodyHeight, 0)
    TARVELON_VALUE(int, maxBodyHeight, 0)
    TARVELON_VALUE(int, bodyHeightPerLine, 0)

public:
    using BasePopup::BasePopup;

    CharacterBubblePopup* Init(bool bubbleIsLeft, std::string_view bubbleCharacterId, std::string_view bubbleTextKey,
                               int horizontalBubbleStartShift, std::function<void()> onNextClick);

    void OnNextButtonClick();
    void CloseButtonEventHandler() override { OnNextButtonClick(); }

protected:
    void Awake() override;

private:
    void UpdateBodySize();

    std::function<void()> _nextButtonClickHandler;
    qreal _leftBubbleDefaultX = 0;
    qreal _rightBubbleDefaultX = 0;
};

/// Lets the scene speak through the popup.
class PopupSpeechBubble final : public ISpeechBubble {
public:
    explicit PopupSpeechBubble(UIService& uiService) : _popups(uiService.Popups()) {}

    void Say(const Line& line, std::function<void()> onNext) override;
    void Close() override { _popups.Close<CharacterBubblePopup>(); }
    void CloseOtherPopups() override { _popups.CloseAllExcept<CharacterBubblePopup>(); }

private:
    BaseWindowsController& _popups;
};

}  // namespace tarvelon
