/*
 * Declares a popup that gets its services from Construct and its event from Init. The button's
 * path needs only the services, since GoToEvent passes on no world id.
 */
#pragma once

#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

// Only pointers and references to these types are used here, so their full headers stay in the
// source file.
class IAdsService;
class IEventDataProvider;
class IGameStateDataProvider;
class TarvelonWorldModelsRegistry;

/// Announces the running event and leads into its world.
class StartNewEventPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Sprite, eventGraphics)
    TARVELON_FIELD(Button, goToEventButton)
    TARVELON_FIELD(Label, eventName)
    TARVELON_FIELD(Label, eventDesc)
    TARVELON_FIELD(ButtonTimer, eventTimer)

public:
    void Construct(const TarvelonWorldModelsRegistry& modelsRegistry, IGameStateDataProvider& gameState,
                   IEventDataProvider& events, IAdsService& adsService);

    // Returns this popup, so that the call can be chained.
    StartNewEventPopup* Init(int eventWorldId);

protected:
    void Awake() override;

private:
    void GoToEvent();

    // Not owned, and null until Construct, like the three below.
    const TarvelonWorldModelsRegistry* _modelsRegistry = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    IEventDataProvider* _events = nullptr;
    IAdsService* _adsService = nullptr;
};

}  // namespace tarvelon
