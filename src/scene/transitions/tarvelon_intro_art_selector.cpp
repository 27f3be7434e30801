/*
 * Replaces the picture once on waking if the main world is 20 or 21; any other id leaves it as it
 * is.
 */
#include "scene/transitions/tarvelon_intro_art_selector.h"

#include "core/game/i_game_state_data_provider.h"

namespace tarvelon {

void TarvelonIntroArtSelector::Awake() {
    if (_gameState->MainWorldId() == 20) {
        _art->SetSource(_world20Art);
    } else if (_gameState->MainWorldId() == 21) {
        _art->SetSource(_world21Art);
    }
}

}  // namespace tarvelon

#include "moc_tarvelon_intro_art_selector.cpp"
