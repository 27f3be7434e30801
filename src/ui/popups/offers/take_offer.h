#pragma once

#include <functional>
#include <string>

namespace tarvelon {

class IShopService;
class UIService;

/// Takes an offer behind the loading popup. `onTaken` runs when it was granted; otherwise `refusal` is logged, with
/// the offer's id in place of its {0}.
void TakeOffer(UIService& uiService, IShopService& shopService, const std::string& offerId,
               std::function<void()> onTaken,
               const char* refusal = "Cannot buy offer with id {0}! Something went wrong!");

}  // namespace tarvelon
