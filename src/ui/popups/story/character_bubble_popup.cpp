/*
 * Shows cut-scene lines in a speech bubble and passes the player's tap on to the scene. Say reuses
 * an open bubble or opens one, and Init then replaces the whole line, its handler included.
 */
#include "ui/popups/story/character_bubble_popup.h"

namespace tarvelon {

CharacterBubblePopup* CharacterBubblePopup::Init(bool bubbleIsLeft, std::string_view bubbleCharacterId,
                                                 std::string_view bubbleTextKey, int horizontalBubbleStartShift,
                                                 std::function<void()> onNextClick) {
    _nextButtonClickHandler = std::move(onNextClick);
    _leftBubbleStart->setVisible(bubbleIsLeft);
    _rightBubbleStart->setVisible(!bubbleIsLeft);
    // Counted from the place saved in Awake, not the present one, so shifts do not add up: from
    // 40, two lines shifted by 10 both stand at 50.
    _leftBubbleStart->setX(_leftBubbleDefaultX + horizontalBubbleStartShift);
    _rightBubbleStart->setX(_rightBubbleDefaultX + horizontalBubbleStartShift);
    _characterName->SetKey(bubbleCharacterId);
    _bubbleText->SetKey(bubbleTextKey);
    // Must follow the new text, whose lines it counts.
    UpdateBodySize();
    // The bubble makes no sound of its own, however quickly the lines follow one another.
    _animator->Play("speak");
    return this;
}

void CharacterBubblePopup::OnNextButtonClick() {
    // A copy, since the handler may well put the next line's in its own place.
    if (const auto handler = _nextButtonClickHandler) {
        handler();
    } else {
        // Named by its class, since the override here would call this method again without end.
        BasePopup::CloseButtonEventHandler();
    }
}

void CharacterBubblePopup::Awake() {
    BasePopup::Awake();
    _nextButton->OnClick(this, &CharacterBubblePopup::OnNextButtonClick);
    _leftBubbleDefaultX = _leftBubbleStart->x();
    _rightBubbleDefaultX = _rightBubbleStart->x();
}

void CharacterBubblePopup::UpdateBodySize() {
    // The minimum already holds one line: with 100 and 20 per line, four lines make 160.
    const int height = _minBodyHeight + _bodyHeightPerLine * (_bubbleText->LineCount() - 1);
    _body->setHeight(std::max(_minBodyHeight, std::min(height, _maxBodyHeight)));
}

void PopupSpeechBubble::Say(const Line& line, std::function<void()> onNext) {
    if (auto* bubble = _popups.GetOrOpen<CharacterBubblePopup>()) {
        bubble->Init(line.isLeft, line.speakerKey, line.textKey, line.horizontalShift, std::move(onNext));
    }
}

}  // namespace tarvelon

#include "moc_character_bubble_popup.cpp"
