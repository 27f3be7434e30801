/*
 * Declares the scheduler of tutorial hints and the state it keeps between events. The request
 * event and the NeedToShow queries tell callers what is due, the Show methods place the hand, and
 * HideHint ends the hint. The private half is driven by subscriptions, Tick and coroutines.
 */
#pragma once

#include <optional>

#include "core/cards/i_cards_service.h"
#include "core/cutscenes/i_cutscenes_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/container.h"
#include "engine/ports/i_preferences.h"
#include "ui/main_screen/main_screen_ui_controller.h"
#include "ui/tutorials/lessons.h"
#include "ui/tutorials/tarvelon_tutorials_model.h"
#include "ui/tutorials/tutorial_hint_view.h"
#include "ui_framework/windows/ui_service.h"
#include "view/widgets/button.h"

namespace tarvelon {

// The enumerators' names are passed on to the analytics calls, so renaming one changes what is
// reported.
enum class Tutorial { ActiveState, OpenUpgrades, UpgradeItem, SwitchToMaxUpgrades, OpenCardsCollections };

/// Decides when the pointing hand is due, from the first prayer to the first card. Where a window owns the button in
/// question, it is asked through `TutorialRequested` and places the hint itself. A lesson that is learned never
/// comes again.
class TarvelonTutorialsService final : public ITickable {
public:
    using Direction = TutorialHintView::Direction;

    TarvelonTutorialsService(UIService& uiService, const TarvelonTutorialsModel& model,
                             ICurrentWorldDataProvider& world, ICutscenesService& cutscenesService,
                             ICardsService& cardsService, IPreferences& preferences);

    void Tick() override;

    void ShowButtonHint(QQuickItem* button, Direction direction);
    void ShowMaxSwitcherHint(QQuickItem* switcher);
    void FinishMaxSwitcherTutorial();
    void ShowHint(TutorialHintView::Target target, Direction direction, std::string_view hintKey, bool isButton);
    /// Also reports the tutorial that was last requested as complete.
    void HideHint();

    bool NeedToShowMaxSwitcherTutorial() const;
    bool NeedToShowUpgradeTutorial() const;
    bool NeedToShowOpenUpgradesTutorial() const;

    // Raised from Request only, and so only while the world can be interacted with.
    Event<Tutorial> TutorialRequested;

private:
    using ButtonOfScreen = Button* (MainScreenUIController::*)() const;

    void Request(Tutorial tutorial);
    int TotalUpgradesLevel() const { return _world.CurrentWorldState().TotalUpgradesLevel(); }
    bool IsScreenFree() const;

    bool HasHoldHintsLeft() const;
    void ShowHoldHint();
    void LearnHold();
    void OnActiveStateChanged(bool inActiveState);

    void OnPopupOpened(BaseWindow* popup);
    void OnUpgradeBought();
    void OnCharacterProgressUpdated(bool characterLeveledUp);
    void OnCardsPackOpened();
    Task<> TeachButton(std::string_view lesson, ButtonOfScreen buttonOf);
    Task<> TeachCards();

    UIService& _uiService;
    // Held by reference, like the services around it, so it must outlive this object.
    const TarvelonTutorialsModel& _model;
    ICurrentWorldDataProvider& _world;
    ICutscenesService& _cutscenesService;
    // Must stay above the flags, since two of them are initialised from it.
    Lessons _lessons;

    bool _hasUpgradeTutorials = false;
    bool _hasFirstUpgradeTutorial = false;
    bool _hasMaxSwitcherTutorial;
    bool _hasHolinessTutorial;
    bool _hasNotShowedActiveStateHints = false;
    // Set when the hold hint is placed and cleared when the hold is learned; HideHint leaves it as
    // it is.
    bool _isActiveHintShowed = false;
    int _sessionActiveStateHintsCount = 0;
    double _lastStartActiveStateTime;
    // Set by Request and emptied by HideHint.
    std::optional<Tutorial> _lastRequestedTutorial;
    QPointer<TutorialHintView> _tutorialHintInstance;

    // These last three are destroyed first, while the fields that their callbacks and coroutines
    // use still exist.
    Subscriptions _subscriptions;
    TaskScope _tasks;
    TaskHandle _chapterLesson;
};

}  // namespace tarvelon
