/*
 * Shows the gold offered for a link while its flag is unset, and on a tap opens the page and pays
 * through the bonuses service.
 */
#include "ui/popups/settings/social_link.h"

#include "engine/engine.h"
#include "engine/ports/i_device.h"

namespace tarvelon {

void SocialLink::Init(const std::string& url, const std::string& flag, int rewardGold) {
    _rewardValue->SetText(std::to_string(rewardGold));
    _rewardRoot->setVisible(!_gameState->HasFlag(flag));
    // The handler outlives this call, so it copies the url and the flag, which arrive as
    // references.
    _socialBtn->OnClick(this, [=, this] {
        engine::Port<IDevice>().OpenUrl(url);
        _rewardRoot->setVisible(false);
        ApplyRewardIfNeed(flag, rewardGold);
    });
}

void SocialLink::ApplyRewardIfNeed(const std::string& flag, int rewardGold) {
    if (!_gameState->HasFlag(flag)) {
        // Set before paying, so that a repeated call finds the flag.
        _gameState->SetFlag(flag, 1);
        _bonusesService->ApplyReward({Reward::Gold, static_cast<double>(rewardGold)}, true, "social", flag, "");
    }
}

}  // namespace tarvelon

#include "moc_social_link.cpp"
