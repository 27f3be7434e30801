/*
 * Runs a purchase from the loading popup to its outcome. The shop answers through a callback,
 * which either goes on to onTaken or logs the refusal.
 */
#include "ui/popups/offers/take_offer.h"

#include "core/shop/i_shop_service.h"
#include "engine/log.h"
#include "engine/text.h"
#include "ui/popups/offers/loading_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void TakeOffer(UIService& uiService, IShopService& shopService, const std::string& offerId,
               std::function<void()> onTaken, const char* refusal) {
    uiService.Popups().Show<LoadingPopup>();
    // The refusal is kept as a bare pointer until the answer comes, so pass a literal or other
    // text that lives that long.
    shopService.PurchaseInnap(offerId,
                              [&uiService, onTaken = std::move(onTaken), refusal](const std::string& id, bool success) {
                                  // Closed on success and failure alike, and before onTaken, which
                                  // may open popups of its own.
                                  uiService.Popups().Close<LoadingPopup>();
                                  if (!success) {
                                      log::Error(Fill(refusal, id));
                                  } else if (onTaken) {
                                      onTaken();
                                  }
                              });
}

}  // namespace tarvelon
