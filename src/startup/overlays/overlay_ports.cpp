/*
 * Puts the forms, cards and pages of the services on the current stage's overlay, so a stage must
 * exist by the first call. The form and the card are awaited and destroyed here, while a page is
 * left to destroy itself.
 */
#include "startup/overlays/overlay_ports.h"

#include "startup/overlays/advertisement_card.h"
#include "startup/overlays/consent_form.h"
#include "startup/overlays/document_viewer.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

template <class T>
T* OnOverlay(const char* reference) {
    return Instantiate<T>(reference, Stage::Current().Overlay());
}

DocumentViewer* NewPage() {
    return OnOverlay<DocumentViewer>(":/startup/overlays/document_viewer.qml");
}

}  // namespace

Task<bool> OverlayConsentForm::Ask() {
    auto* const form = OnOverlay<ConsentForm>(":/startup/overlays/consent_form.qml");
    const bool allows = co_await form->Ask();
    Destroy(form);
    co_return allows;
}

Task<bool> OverlayAdCard::Show(AdFormat format, double seconds) {
    auto* const card = OnOverlay<AdvertisementCard>(":/startup/overlays/advertisement_card.qml");
    // Passes the card's taps on as this port's own event, for as long as the call lasts.
    const Subscription clicks = card->Clicked.Subscribe([this] { Clicked.Raise(); });
    // The count is kept between calls, so the next card takes the next poster, starting from turn
    // 0.
    const bool wasWatched = co_await card->Play(_cardsShown++, format, seconds);
    Destroy(card);
    co_return wasWatched;
}

void OverlayAdCard::ShowReport(std::string_view report) {
    NewPage()->ShowReport("Mediation", report);
}

void ShowDocument(const std::string& name) {
    // Returns at once, without waiting for the page to be closed.
    NewPage()->ShowDocument(name);
}

}  // namespace tarvelon
