#include "ui_framework/widgets/button_click_sound_emitter.h"

#include "engine/random.h"
#include "ui_framework/feedback.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

/// Its own stream, so that the number of buttons on show never changes what the rules draw.
struct StartingPoints {
    Random stream{1};
};

}  // namespace

void ButtonClickSoundEmitter::Awake() {
    if (Button* button = _button ? _button : FindAbove<Button>(this)) {
        button->OnClick(this, &ButtonClickSoundEmitter::OnClicked);
    }
    if (_randomizeStart) {
        _currentSoundIndex = engine::Singleton<StartingPoints>().stream.Range(0, static_cast<int>(_soundIds.size()));
    }
}

void ButtonClickSoundEmitter::OnClicked() {
    if (!_soundIds.empty()) {
        feedback::Play(_soundIds[_currentSoundIndex++ % _soundIds.size()]);
    }
    feedback::Pulse();
}

}  // namespace tarvelon

#include "moc_button_click_sound_emitter.cpp"
