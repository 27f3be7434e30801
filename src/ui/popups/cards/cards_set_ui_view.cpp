/*
 * Draws one set from two sources: fixed data from the model kept by Init, and the player's state
 * asked from the cards service at each UpdateState. Init has to come before UpdateState or a tap,
 * since both read that model. A tap opens the set's popup, clears its count of new cards and draws
 * again.
 */
#include "ui/popups/cards/cards_set_ui_view.h"

#include <fmt/format.h>

#include "engine/text.h"
#include "ui/popups/cards/card_art.h"
#include "ui/popups/cards/cards_set_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto CardsSetReqTemplateLangKey = "cards_set_requirements_template";
constexpr auto CampaignNameLangKeyTemplate = "campaign_{0}_name";

}  // namespace

void CardsSetUIView::Construct(ICardsService& cardsService, UIService& uiService) {
    _cardsService = &cardsService;
    _uiService = &uiService;
}

void CardsSetUIView::Init(const CollectibleCardsModel::CollectibleCardsSet& model) {
    _model = &model;
    _name->SetKey(model.SetId);
    _rewardValue->SetText(std::to_string(model.FinishGoldReward));
    UpdateState();
}

void CardsSetUIView::UpdateState() {
    ShowLock();
    ShowProgress();
    _rewardRoot->setVisible(!_cardsService->IsSetFinished(_model->SetId));
    const int newCount = _cardsService->GetSetNewCardsCount(_model->SetId);
    _counterRoot->setVisible(newCount > 0);
    _counterValue->SetText(std::to_string(newCount));
}

void CardsSetUIView::Awake() {
    _button->OnClick(this, &CardsSetUIView::OpenSet);
}

void CardsSetUIView::ShowLock() {
    const bool isUnlocked = _cardsService->IsSetUnlocked(*_model);
    _button->SetInteractable(isUnlocked);
    _unlockedRoot->setVisible(isUnlocked);
    _lockedRoot->setVisible(!isUnlocked);
    _tasks.Restart(LoadCardArt(_icon, isUnlocked ? _model->UnlockedIcon : _model->LockedIcon));
    if (!isUnlocked) {
        const auto [worldId, chapterId] = _model->Requirements;
        const std::string campaign = Localize(fmt::format(CampaignNameLangKeyTemplate, worldId));
        // Chapter ids count from zero and are shown from one: a required chapterId of 2 reads as
        // 3.
        _unlockRequirements->SetKey(CardsSetReqTemplateLangKey, {std::to_string(chapterId + 1), campaign});
    }
}

void CardsSetUIView::ShowProgress() {
    const int owned = _cardsService->UniqueSetCardsCount(_model->SetId);
    const auto total = static_cast<int>(_model->Cards.size());
    // Divided as doubles to keep the fraction. With 3 of 12 cards the fill is 0.25 and the text
    // "3/12"; at 12 of 12 the text gives way to the completed mark.
    _progressFill->SetFillAmount(static_cast<double>(owned) / total);
    _progressText->SetText(fmt::format("{}/{}", owned, total));
    _progressText->setVisible(owned < total);
    _completed->setVisible(owned >= total);
}

void CardsSetUIView::OpenSet() {
    _uiService->Popups().Show<CardsSetPopup>()->InitSet(_model->SetId);
    // Has to precede UpdateState, which asks for the count again and hides the counter once it is
    // zero.
    _cardsService->ResetSetNewCardsCount(_model->SetId);
    UpdateState();
}

}  // namespace tarvelon

#include "moc_cards_set_ui_view.cpp"
