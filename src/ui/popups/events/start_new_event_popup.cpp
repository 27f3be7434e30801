/*
 * Fills the event announcement from a world id and sends the player on at a click. Init supplies
 * the picture, texts and countdown; GoToEvent asks for the trip and closes the popup. Construct
 * has to run before either, as both read its stored services.
 */
#include "ui/popups/events/start_new_event_popup.h"

#include <fmt/format.h>

#include "ads/i_ads_service.h"
#include "core/events/i_event_data_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/state/tarvelon_event_state.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void StartNewEventPopup::Construct(const TarvelonWorldModelsRegistry& modelsRegistry, IGameStateDataProvider& gameState,
                                   IEventDataProvider& events, IAdsService& adsService) {
    _modelsRegistry = &modelsRegistry;
    _gameState = &gameState;
    _events = &events;
    _adsService = &adsService;
}

StartNewEventPopup* StartNewEventPopup::Init(int eventWorldId) {
    // An id without a model keeps the picture already there, while the texts are still set.
    if (const TarvelonEventModel* event = _modelsRegistry->GetEventModel(eventWorldId)) {
        _eventGraphics->SetSource(event->PreviewReference);
    }
    // Id 7 gives event_7_name, and event_7_desc below.
    _eventName->SetKey(fmt::format("event_{}_name", eventWorldId));
    _eventDesc->SetKey(fmt::format("event_{}_desc", eventWorldId));
    // The time left belongs to the provider's event and is not looked up by eventWorldId.
    _eventTimer->StartTimer(static_cast<float>(_events->EventDurationLeftSeconds()));
    return this;
}

void StartNewEventPopup::Awake() {
    _goToEventButton->OnClick(this, &StartNewEventPopup::GoToEvent);
}

void StartNewEventPopup::GoToEvent() {
    // Nothing here waits for the trip; the popup is closed as soon as this call returns.
    EnterEventAfterAd(*_adsService, *_gameState, *_events);
    _uiService->Popups().Close(this);
}

}  // namespace tarvelon

#include "moc_start_new_event_popup.cpp"
